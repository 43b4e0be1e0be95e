#include "program/pelorin.h"

namespace pelorin {

namespace {
// Stands in until the menus install their pages: a practice window shown on its own has no page to
// give back.
class NoMenuPages : public MenuPages {
public:
    void enablemenupage() override {}
    void disablefirstmenupage(tk::Window&) override {}
};
}  // namespace

Pelorin::Pelorin() : tk::Program("Pelorin"), menuPages_(std::make_unique<NoMenuPages>()) {}

Pelorin::~Pelorin() = default;

void Pelorin::setMenuPages(std::unique_ptr<MenuPages> pages)
{
    menuPages_ = pages ? std::move(pages) : std::make_unique<NoMenuPages>();
}

void setdefaults(Pelorin& p)
{
    p.options = TeacherOptions{};
    p.options.resultsFolder = p.programFolder().string();
    p.placement.set = false;
}

}  // namespace pelorin
