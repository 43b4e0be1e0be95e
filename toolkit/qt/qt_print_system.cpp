#include "toolkit/qt/qt_print_system.h"

#include <dlfcn.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <QScopeGuard>

#include "toolkit/printer.h"
#include "toolkit/qt/qt_face.h"

namespace tk::qt {

namespace {

// A few seconds for the server to take the connection, and for each answer.
constexpr tk::cups::TimeLimits timeLimits{3000, 5000};
// The longest a question is waited for: the module asks at most four requests a question, each within
// the limits; a server that keeps it longer fails it.
constexpr double longestQuestionSeconds = (timeLimits.connectMs + 4 * timeLimits.answerMs) / 1000.0;

// The module, loaded at the first question; nullptr, with what went wrong, when it cannot be.
struct Module {
    const tk::cups::PrintSystem* system = nullptr;
    std::string failure;
};

const Module& module()
{
    static const Module loaded = [] {
#ifdef CLASSROOM_PRINT_MODULE
        void* handle = dlopen(CLASSROOM_PRINT_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return Module{nullptr, std::string("the print system cannot be loaded: ") + dlerror()};
        const auto entry = reinterpret_cast<tk::cups::EntryPoint>(dlsym(handle, tk::cups::entryPoint));
        if (!entry)
            return Module{nullptr, std::string("the print system cannot be loaded: ") + dlerror()};
        return Module{entry(), {}};
#else
        return Module{nullptr, "this build has no print system (CUPS's library was not installed)"};
#endif
    }();
    return loaded;
}

// Asks `question` of the module on a thread of its own (loading the module there first) and waits for
// the answer in a wait of the program's that takes no input. Throws PrinterError when the answer is a
// failure, or none came in time; the question then goes on alone, and its answer is dropped.
template <class Answer>
Answer ask(QtFace& face, std::function<Answer(const tk::cups::PrintSystem&)> question)
{
    struct Errand {
        std::mutex mutex;
        std::optional<Answer> answer;
        QtFace* waiting = nullptr;  // the face whose wait ends with the answer, while it waits for it
    };
    const auto errand = std::make_shared<Errand>();
    errand->waiting = &face;
    std::thread([errand, question = std::move(question)] {
        const Module& loaded = module();
        Answer answer = loaded.system ? question(*loaded.system) : Answer{loaded.failure};
        const std::lock_guard lock(errand->mutex);
        errand->answer = std::move(answer);
        if (errand->waiting)
            errand->waiting->wakeWait();
    }).detach();
    const auto answered = [&errand] {
        const std::lock_guard lock(errand->mutex);
        return errand->answer.has_value();
    };
    {
        const auto done = qScopeGuard([&errand] {
            const std::lock_guard lock(errand->mutex);
            errand->waiting = nullptr;
        });
        face.program().wait([&answered] { return answered() ? 0.0 : longestQuestionSeconds; }, false);
    }
    const std::lock_guard lock(errand->mutex);
    if (!errand->answer)
        throw tk::PrinterError("the print server did not answer in time");
    if (!errand->answer->failure.empty())
        throw tk::PrinterError(errand->answer->failure);
    return std::move(*errand->answer);
}

}  // namespace

tk::cups::DefaultPrinter PrintSystem::defaultPrinter()
{
    return ask<tk::cups::DefaultPrinter>(face_, [](const tk::cups::PrintSystem& system) {
        return system.defaultPrinter(timeLimits);
    });
}

void PrintSystem::print(const std::string& printer, const std::string& title, const QByteArray& pdf)
{
    // The thread keeps its own copies: it may outlive the wait.
    ask<tk::cups::PrintedJob>(face_, [printer, title, pdf](const tk::cups::PrintSystem& system) {
        return system.print(timeLimits, printer, title, std::string_view(pdf.constData(), std::size_t(pdf.size())));
    });
}

}  // namespace tk::qt
