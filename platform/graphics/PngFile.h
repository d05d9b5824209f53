// Writes a bitmap as a PNG file for people to look at (test artefacts, screenshots).
#pragma once

#include <string>

#include "platform/graphics/Bitmap.h"

// Returns false when the file cannot be written.
bool SavePng(const TBitmap& bitmap, const std::string& path);
