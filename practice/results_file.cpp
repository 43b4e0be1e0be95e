#include "practice/results_file.h"

#include <string_view>

namespace pelorin {

void completefolder(TeacherOptions& options)
{
    if (options.resultsFolder.empty() || options.resultsFolder.back() != '/')
        options.resultsFolder += '/';
}

namespace {

struct Character {
    char32_t code = 0;
    std::size_t bytes = 0;  // 0: the bytes at this place are not a well-formed UTF-8 character
};

// The character that starts at `at`: the shortest form only, no surrogates, nothing past U+10FFFF.
Character characterAt(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t bytes = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        bytes = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        bytes = 3, code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        bytes = 4, code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    if (at + bytes > text.size())
        return {};
    for (std::size_t k = 1; k < bytes; ++k) {
        const unsigned char next = byte(at + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return {};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, bytes};
}

// Format characters that show nothing, yet can hide or reorder the rest of a name (U+202E turns
// "txt.exe" round on screen).
constexpr struct {
    char32_t first, last;
} invisibleFormat[] = {
    {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x180E, 0x180E}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool unsafeInName(char32_t c)
{
    // C0 and C1 control characters, and what file systems reserve.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    for (char32_t reserved : std::u32string_view(U"/\\:*?\"<>|"))
        if (c == reserved)
            return true;
    for (const auto& range : invisibleFormat)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

}  // namespace

std::string safenamepiece(const std::string& piece)
{
    if (piece == "." || piece == "..")
        return std::string(piece.size(), '_');
    std::string out;
    out.reserve(piece.size());
    for (std::size_t i = 0; i < piece.size();) {
        const Character c = characterAt(piece, i);
        if (c.bytes == 0) {
            out += '_';  // each byte that is not part of a well-formed character
            ++i;
            continue;
        }
        out += unsafeInName(c.code) ? std::string("_") : piece.substr(i, c.bytes);
        i += c.bytes;
    }
    return out;
}

namespace {

// The longest file name the file systems take, in bytes.
constexpr std::size_t nameLimit = 255;

// The text cut to at most `bytes` bytes, never inside a character.
std::string cutUtf8(const std::string& s, std::size_t bytes)
{
    if (s.size() <= bytes)
        return s;
    while (bytes > 0 && (static_cast<unsigned char>(s[bytes]) & 0xC0) == 0x80)
        --bytes;
    return s.substr(0, bytes);
}

}  // namespace

std::string resultsfilename(const PupilDetails& pupil, const tk::DateTime& built, int copy)
{
    const std::string minute = (built.minute < 10 ? "0" : "") + std::to_string(built.minute);
    std::string tail = " " + std::to_string(built.day) + "-" + std::to_string(built.month) + "-" +
                       std::to_string(built.year) + " " + std::to_string(built.hour) + "." + minute;
    if (copy > 1)
        tail += " (" + std::to_string(copy) + ")";
    tail += ".txt";

    // Names longer than the file system takes are shortened, so the results are still saved and
    // the date and time stay whole; each name keeps a fair share.
    std::string surname = safenamepiece(pupil.surname);
    std::string firstName = safenamepiece(pupil.firstName);
    const std::size_t room = nameLimit - tail.size() - 1;
    if (surname.size() + firstName.size() > room) {
        if (firstName.size() <= room / 2)
            surname = cutUtf8(surname, room - firstName.size());
        else if (surname.size() <= room / 2)
            firstName = cutUtf8(firstName, room - surname.size());
        else {
            surname = cutUtf8(surname, room / 2);
            firstName = cutUtf8(firstName, room - surname.size());
        }
    }
    std::string name = surname + " " + firstName + tail;
    // A name that starts with "." would be a hidden file, out of the teacher's sight.
    if (name.front() == '.')
        name.front() = '_';
    return name;
}

std::filesystem::path resultsfilepath(const TeacherOptions& options, const PupilDetails& pupil,
                                      const tk::DateTime& built, int copy)
{
    return std::filesystem::path(options.resultsFolder + resultsfilename(pupil, built, copy));
}

std::string resultsfilecontent(const std::string& resultsText) { return resultsText + "\r\n"; }

}  // namespace pelorin
