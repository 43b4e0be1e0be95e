/*
 * Turns a Bitmap into an uncompressed 24-bit BMP file. It writes a 14-byte file header and a
 * 40-byte info header as little-endian fields through put16 and put32. The pixel rows follow,
 * bottom row first, each pixel as blue, green, red, and each row zero-padded to a multiple of four
 * bytes.
 */
#include "toolkit/bitmap.h"

#include <cstdint>
#include <stdexcept>

namespace tk {

namespace {
// Appends the low two bytes of v, low byte first; any higher bits are dropped.
void put16(std::string& out, std::uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
}  // namespace

std::string bmpFile(const Bitmap& picture)
{
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height))
        throw std::invalid_argument("a bitmap needs at least one pixel, and one colour for each");
    // The row length is rounded up to four bytes: a width of 5 needs 15 bytes, and (15 + 3) / 4 *
    // 4 gives 16.
    const std::uint32_t rowBytes = (std::uint32_t(picture.width) * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = rowBytes * std::uint32_t(picture.height);
    constexpr std::uint32_t headerBytes = 14 + 40;
    constexpr std::uint32_t dotsPerMetre = 3780;  // 96 dots per inch
    std::string out;
    out.reserve(headerBytes + imageBytes);
    out += "BM";
    put32(out, headerBytes + imageBytes);
    put32(out, 0);
    put32(out, headerBytes);
    put32(out, 40);
    put32(out, std::uint32_t(picture.width));
    put32(out, std::uint32_t(picture.height));  // positive: the rows go from the bottom up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // no compression
    put32(out, imageBytes);
    put32(out, dotsPerMetre);
    put32(out, dotsPerMetre);
    put32(out, 0);
    put32(out, 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < picture.width; ++x) {
            const Colour c = picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)];
            out += char(blueOf(c));
            out += char(greenOf(c));
            out += char(redOf(c));
        }
        out.resize(start + rowBytes, '\0');
    }
    return out;
}

}  // namespace tk
