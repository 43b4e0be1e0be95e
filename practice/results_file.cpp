#include "practice/results_file.h"

namespace pelorin {

void completefolder(TeacherOptions& options)
{
    if (options.resultsFolder.empty() || options.resultsFolder.back() != '/')
        options.resultsFolder += '/';
}

std::string safenamepiece(const std::string& piece)
{
    if (piece == "." || piece == "..")
        return std::string(piece.size(), '_');
    std::string out;
    out.reserve(piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(piece[i]);
        // The C1 control characters U+0080 to U+009F come as C2 80 to C2 9F in UTF-8.
        if (c == 0xC2 && i + 1 < piece.size()) {
            const unsigned char next = static_cast<unsigned char>(piece[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                out += '_';
                ++i;
                continue;
            }
        }
        const bool reserved = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                              c == '"' || c == '<' || c == '>' || c == '|';
        out += reserved ? '_' : char(c);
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
