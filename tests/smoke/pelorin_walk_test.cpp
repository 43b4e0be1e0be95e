// pelorin under a seeded random walk on the Qt face (see walk.h): New User, the year pages, practice sets
// with right and wrong answers typed, results sheets, certificates printed, the teacher's options, and
// the window manager's resizes, state changes and close requests among them. WALK_SEED and WALK_STEPS
// run another seed or a longer walk.
#include <gtest/gtest.h>

#include "menus/frmLocation.h"
#include "menus/frmMenu.h"
#include "menus/frmOptions.h"
#include "menus/pupildialogs.h"
#include "menus/yearmenu.h"
#include "practice/catalogue.h"
#include "practice/checkers.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "walk.h"
#include "x11_server.h"

namespace {

// On an X server of its own with the window manager CLASSROOM_WM names, where it names one.
[[maybe_unused]] const bool onXServer = (x11::useServerIfAsked(600), true);

using namespace pelorin;

class PelorinKnowledge : public walk::Knowledge {
public:
    explicit PelorinKnowledge(Pelorin& program) : p(program) {}

    std::string notIdle() override
    {
        tk::Window* front = nullptr;
        for (tk::Window* w : p.windows()) {
            if (!w->loaded() || !w->Visible())
                continue;
            if (w == &menu())
                front = front ? front : w;
            else if (dynamic_cast<YearMenuPage*>(w))
                front = w;
            else
                return w->name() + " is open";
        }
        if (!front)
            return "neither the main menu nor a year page is shown";
        if (!front->Enabled())
            return front->name() + " is disabled";
        return {};
    }

    bool wayOut(walk::Walk& walk) override
    {
        if (tk::Window* modal = p.topModal()) {
            if (auto* dialog = dynamic_cast<PupilDialog*>(modal)) {
                // New User cannot be cancelled: it is left by giving what it asks.
                completePupilDialog(walk, *dialog);
                return true;
            }
            if (auto* options = dynamic_cast<frmOptions*>(modal)) {
                walk.chance(50) ? walk.click(options->cmdCancel) : void(walk.key(Qt::Key_Escape));
                return true;
            }
            if (auto* location = dynamic_cast<frmLocation*>(modal)) {
                walk.chance(50) ? walk.click(location->cmdCancel) : void(walk.key(Qt::Key_Escape));
                return true;
            }
            return false;
        }
        for (tk::Window* w : walk.windowsTakingInput()) {
            if (auto* practice = dynamic_cast<PracticeWindow*>(w)) {
                walk.chance(50) ? walk.click(practice->cmdQuit) : walk.closeRequest(walk.face().widgetFor(*w));
                return true;
            }
            if (auto* sheet = dynamic_cast<ResultsSheet*>(w)) {
                walk.chance(50) ? walk.click(sheet->cmdExit) : walk.closeRequest(walk.face().widgetFor(*w));
                return true;
            }
        }
        return false;
    }

    bool ownStep(walk::Walk& walk) override
    {
        if (auto* dialog = dynamic_cast<PupilDialog*>(p.topModal())) {
            completePupilDialog(walk, *dialog);
            return true;
        }
        for (tk::Window* w : walk.windowsTakingInput()) {
            if (auto* practice = dynamic_cast<PracticeWindow*>(w)) {
                answer(walk, *practice);
                return true;
            }
            if (auto* sheet = dynamic_cast<ResultsSheet*>(w)) {
                tk::CommandButton* buttons[] = {&sheet->cmdCertificate, &sheet->cmdPrintResults, &sheet->cmdSaveResults,
                                                &sheet->cmdExit};
                walk.click(*buttons[walk.pick(4)]);
                return true;
            }
            if (auto* page = dynamic_cast<YearMenuPage*>(w); page && !page->objectiveLabels().empty()) {
                walk.click(*page->objectiveLabels()[walk.pick(int(page->objectiveLabels().size()))]);
                return true;
            }
            if (w == &menu()) {
                tk::Label* years[] = {&menu().lblY1, &menu().lblY2, &menu().lblY3,
                                      &menu().lblY4, &menu().lblY5, &menu().lblY6};
                if (menu().pupilEntered == False || walk.chance(10))
                    walk.click(menu().cmdUser);
                else
                    walk.click(*years[walk.pick(6)]);
                return true;
            }
        }
        return false;
    }

    void askQuit(walk::Walk& walk) override
    {
        // A year page gives the main menu back first.
        for (tk::Window* w : walk.windowsTakingInput())
            if (auto* page = dynamic_cast<YearMenuPage*>(w)) {
                walk.chance(50) ? walk.click(page->lblBack) : walk.closeRequest(walk.face().widgetFor(*w));
                return;
            }
        if (walk.chance(50))
            walk.click(menu().cmdQuit);
        else
            walk.closeRequest(walk.face().widgetFor(menu()));
    }

    // The teacher's options may name any folder for the results; the walk's stays the only one.
    bool steer(walk::Walk& walk) override
    {
        const std::filesystem::path relative =
            std::filesystem::path(p.options.resultsFolder).lexically_normal().lexically_relative(walk.folder());
        if (relative.empty() || *relative.begin() == "..")
            p.options.resultsFolder = walk.folder().string();
        return false;
    }

private:
    frmMenu& menu() { return p.instance<frmMenu>(); }

    void completePupilDialog(walk::Walk& walk, PupilDialog& dialog)
    {
        if (auto* list = dynamic_cast<PupilListDialog*>(&dialog)) {
            auto* view = qobject_cast<QAbstractItemView*>(walk.face().widgetFor(list->List1));
            if (view && view->model()->rowCount() > 0) {
                const QModelIndex first = view->model()->index(0, 0);
                view->scrollTo(first);
                walk.click(view->viewport(), dialog.name() + " first row", view->visualRect(first).center());
            }
        } else {
            for (tk::Control* c : dialog.controls())
                if (c->kind() == tk::ControlKind::TextBox)
                    walk.click(*c);
            walk.key(Qt::Key_A, Qt::ControlModifier);
            walk.type("Sam");
        }
        walk.click(dialog.Command1);
    }

    // The answer box gets the right answer or a wrong one, and Enter; with no question open, Enter
    // starts the set or shows the next question.
    void answer(walk::Walk& walk, PracticeWindow& practice)
    {
        const ObjectiveRow* row = findObjective(p.settings.objectiveNumber);
        if (row && p.set.questionNumber > 0 && practice.txtAnswer.usable()) {
            const double right = correctAnswer(row->checker, questionAt(p.set, p.set.questionNumber));
            walk.click(practice.txtAnswer);
            walk.key(Qt::Key_A, Qt::ControlModifier);
            walk.type(p.num(walk.chance(75) ? right : right + 1 + walk.pick(9)));
        }
        walk.key(Qt::Key_Return);
    }

    Pelorin& p;
};

class PelorinWalk : public ::testing::TestWithParam<unsigned> {};

TEST_P(PelorinWalk, EveryStepShowsWhatTheProgramSaysAndAWayOutAlwaysLeadsBackToIdle)
{
    walk::walkProgram<Pelorin, frmMenu, PelorinKnowledge>(GetParam(), 1000, "pelorin");
}

INSTANTIATE_TEST_SUITE_P(Seeds, PelorinWalk, ::testing::Values(1u, 2u, 3u));

}  // namespace
