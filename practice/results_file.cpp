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

std::string resultsfilename(const PupilDetails& pupil, const tk::DateTime& built, int copy)
{
    const std::string minute = (built.minute < 10 ? "0" : "") + std::to_string(built.minute);
    std::string name = safenamepiece(pupil.surname) + " " + safenamepiece(pupil.firstName) + " " +
                       std::to_string(built.day) + "-" + std::to_string(built.month) + "-" +
                       std::to_string(built.year) + " " + std::to_string(built.hour) + "." + minute;
    if (copy > 1)
        name += " (" + std::to_string(copy) + ")";
    return name + ".txt";
}

std::filesystem::path resultsfilepath(const TeacherOptions& options, const PupilDetails& pupil,
                                      const tk::DateTime& built, int copy)
{
    return std::filesystem::path(options.resultsFolder + resultsfilename(pupil, built, copy));
}

std::string resultsfilecontent(const std::string& resultsText) { return resultsText + "\r\n"; }

}  // namespace pelorin
