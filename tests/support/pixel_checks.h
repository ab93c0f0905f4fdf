#pragma once

#include "platform/surface.h"

#include <QString>

#include <functional>

// "(r, g, b)", for messages.
QString colourText(platform::Rgb c);

// Every pixel of the surface against the expectation: the first difference
// as a message, or an empty string.
QString firstDifference(const platform::Surface &surface,
                        const std::function<platform::Rgb(int, int)> &expected);
