// The results file: the folder it goes to, its name and its bytes.
#pragma once

#include <filesystem>
#include <string>

#include "program/pelorin.h"
#include "toolkit/clock.h"

namespace pelorin {

// Ends the results folder with "/" when it does not already (an empty folder becomes "/", the
// root). The completed text stays in the options for the rest of the run.
void completefolder(TeacherOptions& options);

// A pupil's name as a piece of a file name: path separators, control characters, invisible format
// characters (such as U+200B and U+202E), : * ? " < > | and each byte that is not part of well-formed
// UTF-8 become "_", and a piece that is "." or ".." becomes "_" or "__", so the name never reaches
// outside the results folder and is always valid UTF-8. The results text keeps the names as typed.
std::string safenamepiece(const std::string& piece);

// "surname first d-m-yyyy h.mm.txt": date, hour and minute of the moment the results text was built.
// `copy` above 1 adds " (copy)" before ".txt". Names too long for a file name are shortened to fit
// 255 bytes, and a leading "." becomes "_" so the file is not hidden.
std::string resultsfilename(const PupilDetails& pupil, const tk::DateTime& built, int copy = 1);

// The full name in the (completed) results folder.
std::filesystem::path resultsfilepath(const TeacherOptions& options, const PupilDetails& pupil,
                                      const tk::DateTime& built, int copy = 1);

// What the file holds: the results text and one CR LF, in UTF-8.
std::string resultsfilecontent(const std::string& resultsText);

}  // namespace pelorin
