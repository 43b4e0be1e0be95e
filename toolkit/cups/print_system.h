// The print system (CUPS) as the Qt printer asks it: which printer is the default one and what paper
// it takes, and a document printed there as a job of its own. The code that speaks with CUPS is a
// module of its own (print_system.cpp, built as classroom_cups), which the printer loads at its first
// print: a start that prints nothing loads neither CUPS's library nor what that pulls in (TLS,
// Kerberos, service discovery). Each question goes to the server on a connection of its own with the
// time limits given, so a server that cannot be reached or does not answer fails it in that time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tk::cups {

// How long the server may take to take the connection, and to answer each request.
struct TimeLimits {
    int connectMs;
    int answerMs;
};

// A sheet of the printer's paper: its size and the margins the printer cannot print in, in millimetres.
struct Paper {
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Each answer has an empty `failure` when the question was answered as hoped, else what went wrong.
struct DefaultPrinter {
    std::string failure;  // also when there is none, or it refuses jobs
    std::string name{};
    std::optional<Paper> paper{};  // none when the printer does not say
};

struct PrintedJob {
    std::string failure;  // the server refused the job, did not take it, or dropped it at once
    int id = 0;
};

// The module's questions.
struct PrintSystem {
    DefaultPrinter (*defaultPrinter)(const TimeLimits& limits);
    // Prints a PDF document as a job named `title`, then asks the server what became of that job: a
    // job the server took stays taken when it cannot say.
    PrintedJob (*print)(const TimeLimits& limits, const std::string& printer, const std::string& title,
                        std::string_view pdf);
};

// The name the module's entry point is looked up by: a function that gives its PrintSystem.
inline constexpr const char* entryPoint = "classroomPrintSystem";
using EntryPoint = const PrintSystem* (*)();

}  // namespace tk::cups
