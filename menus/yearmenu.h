// The twelve year-menu pages: one frame, told once here. A page lists its objective labels (rows of
// the curriculum table) inside a scroll container that the window's own scroll bars move, with
// "Back to Main Menu" links and, on a year's earlier pages, a link to the next page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/cScrollBars.h"
#include "menus/curriculum.h"
#include "program/pelorin.h"

namespace pelorin {

// What tells one page from another.
struct PageFrame {
    const char* name;
    int year;
    int page;
    const char* caption;
    float restoredWidth, restoredHeight;
    const char* widthLabel;  // the objective label that reaches furthest right
    float bottomRowTop;
    float middleRowTop;  // 0: the page has no middle "Back to Main Menu" row
    int middleRowAfter;  // the number of objective rows above the middle row
    const char* moreCaption;  // nullptr: no next page
    float imgMoreLeft;
    float lblMoreWidth;
    std::vector<std::string> autoSized;  // labels sized to their caption
};

class YearMenuPage : public PelorinWindow {
public:
    const PageFrame& frame() const { return frame_; }
    int year() const { return frame_.year; }
    int page() const { return frame_.page; }

    tk::PictureBox picClient{*this, "picClient"};
    tk::Image Image1{*this, "Image1"};
    tk::Label lblBack{*this, "lblBack"};
    tk::Image Image2{*this, "Image2"};
    tk::Label lblBack2{*this, "lblBack2"};
    // The middle back row (Image3 and Label23 or Label25) and the More link; null where the page has none.
    std::unique_ptr<tk::Image> Image3;
    std::unique_ptr<tk::Label> middleBack;
    std::unique_ptr<tk::Label> lblMore;
    std::unique_ptr<tk::Image> imgMore;

    // The objective labels in screen order, beside their rows.
    const std::vector<std::unique_ptr<tk::Label>>& objectiveLabels() const { return labels_; }
    std::span<const CurriculumEntry> rows() const { return rows_; }
    tk::Label* objectiveLabel(const std::string& name) const;

    // Form-level: made anew at every load.
    std::unique_ptr<cScrollBars> m_cScroll;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void m_cScroll_Change(std::int32_t& bar);
    void m_cScroll_Scroll(std::int32_t& bar) { m_cScroll_Change(bar); }
    void backToMainMenu();
    void moreLink();

protected:
    YearMenuPage(tk::Program& program, const PageFrame& frame);
    void design() override;

private:
    // False when the sums cannot be done (no room to show): the resize goes no further.
    bool resizeBar(cScrollBars::eBar bar, float content, float inner);

    const PageFrame& frame_;
    std::span<const CurriculumEntry> rows_;
    std::vector<std::unique_ptr<tk::Label>> labels_;
};

class frmY1menu final : public YearMenuPage { public: explicit frmY1menu(tk::Program& p); };
class frmY2menu final : public YearMenuPage { public: explicit frmY2menu(tk::Program& p); };
class frmY2Bmenu final : public YearMenuPage { public: explicit frmY2Bmenu(tk::Program& p); };
class frmY3menu final : public YearMenuPage { public: explicit frmY3menu(tk::Program& p); };
class frmY3Bmenu final : public YearMenuPage { public: explicit frmY3Bmenu(tk::Program& p); };
class frmY3Cmenu final : public YearMenuPage { public: explicit frmY3Cmenu(tk::Program& p); };
class frmY4menu final : public YearMenuPage { public: explicit frmY4menu(tk::Program& p); };
class frmY4Bmenu final : public YearMenuPage { public: explicit frmY4Bmenu(tk::Program& p); };
class frmY5menu final : public YearMenuPage { public: explicit frmY5menu(tk::Program& p); };
class frmY5Bmenu final : public YearMenuPage { public: explicit frmY5Bmenu(tk::Program& p); };
class frmY6menu final : public YearMenuPage { public: explicit frmY6menu(tk::Program& p); };
class frmY6Bmenu final : public YearMenuPage { public: explicit frmY6Bmenu(tk::Program& p); };

// The twelve pages in page order.
const std::vector<PageFrame>& pageFrames();

// A year's page (1 to 3), not loaded by the asking; nullptr when the year has no such page.
YearMenuPage* yearMenuPage(Pelorin& p, int year, int page);

// Enables the page named by menu.menuYear and menu.menuPage; any other pair enables nothing.
void enablemenupage(Pelorin& p);
// Page 1 of the year in menu.menuYear, whatever the page, is kept disabled by `keptBy` while that is shown.
void disablefirstmenupage(Pelorin& p, tk::Window& keptBy);
// Loads and shows (modeless) the first page of a year, 1 to 6; gives it, or nullptr for another year.
YearMenuPage* openfirstpage(Pelorin& p, int year);

// Hands the practice windows and results sheets these pages, to enable and disable.
void installmenupages(Pelorin& p);

}  // namespace pelorin
