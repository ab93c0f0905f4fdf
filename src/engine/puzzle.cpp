#include "engine/form_vorn.h"

// The puzzle game's levels are laid out, announced and completed here.
void FormVorn::InitGarbage() {}
void FormVorn::FillStep() {}
void FormVorn::AnnounceLevel() {}
void FormVorn::CompleteLevel() {}
