#include "engine/form_vorn.h"

bool FormVorn::Pack() { return false; }
