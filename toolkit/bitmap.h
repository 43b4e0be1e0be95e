// Pictures as bitmap files: the pixels a face drew, written as a Windows bitmap.
#pragma once

#include <string>
#include <vector>

#include "toolkit/types.h"

namespace tk {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<Colour> pixels;  // rows from the top, each from the left
};

// The bytes of a 24-bit bitmap file of the picture, at 96 dots per inch.
std::string bmpFile(const Bitmap& picture);

}  // namespace tk
