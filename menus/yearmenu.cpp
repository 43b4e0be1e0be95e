/*
 * Builds the twelve year-menu pages from one table and connects them to the main menu and to one
 * another. Each page class passes its row of pageFrames to YearMenuPage, which creates the
 * optional middle back row and More link and one label per curriculum row. It wires label clicks
 * to launchobjective, the arrows and links to going back, and More to the next page. yearMenuPage
 * maps a year and page to the page instance, and the enable, disable and open helpers use it;
 * installmenupages registers a MenuPages object that forwards to them. When a page loads, it moves
 * its controls into picClient and sizes it; resizing sets the scroll bars, and scrolling moves
 * picClient.
 */
#include "menus/yearmenu.h"

#include <algorithm>
#include <cmath>

#include "menus/frmMenu.h"

namespace pelorin {

namespace {
constexpr tk::Colour darkBlue = 0x00C00000;
constexpr tk::Colour lightCyan = 0x00FFFFC0;   // link labels
constexpr tk::Colour objectiveText = 0x00FFFF80;
constexpr const char* leftArrow = "pictures/arrow-left.svg";
constexpr const char* rightArrow = "pictures/arrow-right.svg";
constexpr const char* backCaption = "Back to Main Menu";

// Objective rows start 720 down and step 480 apart. Rows after the middle back row take an extra
// 1200 − 480 = 720 to clear it.
constexpr float firstRowTop = 720;
constexpr float rowStep = 480;
constexpr float stepOverMiddleRow = 1200;
constexpr float labelLeft = 120;
constexpr float labelHeight = 375;
constexpr float autoSizedHeight = 390;

// Rounds a twip value to the nearest whole number before the integer pixel arithmetic in
// resizeBar.
long roundedToWhole(float twips) { return long(std::nearbyint(double(twips))); }
}  // namespace

// The table is built once, on the first call. A middle row Top of 0 means the page has no middle
// back row, and a null More caption means it has no More link; the constructor checks both.
const std::vector<PageFrame>& pageFrames()
{
    // name, year, page, caption, restored size, width label, bottom row Top, middle row Top, rows above
    // the middle row, More caption, imgMore Left, lblMore width, labels sized to their caption
    static const std::vector<PageFrame> frames{
        {"frmY1menu", 1, 1, "Learning Objectives for Year 1", 9885, 13185, "Label18", 12600, 6600, 12, nullptr, 0, 0, {"Label18"}},
        {"frmY2menu", 2, 1, "Learning Objectives for Year 2", 9885, 13050, "Label11", 12120, 6120, 11, "More Year 2 Learning Objectives", 8715, 4995, {"Label18", "Label11"}},
        {"frmY2Bmenu", 2, 2, "More Learning Objectives for Year 2", 9885, 11985, "Label12", 11640, 5640, 10, nullptr, 0, 0, {"Label18"}},
        {"frmY3menu", 3, 1, "Learning Objectives for Year 3", 12795, 12240, "Label13", 11160, 5640, 10, "More Year 3 Learning Objectives", 8640, 4995, {}},
        {"frmY3Bmenu", 3, 2, "More Learning Objectives for Year 3", 12930, 12390, "Label12", 11160, 5640, 10, "Even More Year 3 Learning Objectives", 9360, 5715, {}},
        {"frmY3Cmenu", 3, 3, "Even More Learning Objectives for Year 3", 14010, 12390, "Label2", 6120, 0, 0, nullptr, 0, 0, {}},
        {"frmY4menu", 4, 1, "Learning Objectives for Year 4", 14280, 12870, "Label27", 12120, 6120, 11, "More Year 4 Learning Objectives", 8640, 4995, {}},
        {"frmY4Bmenu", 4, 2, "More Learning Objectives for Year 4", 13485, 13320, "Label2", 12600, 6120, 11, nullptr, 0, 0, {}},
        {"frmY5menu", 5, 1, "Learning Objectives for Year 5", 14475, 12870, "Label12", 11160, 5640, 10, "More Year 5 Learning Objectives", 8640, 4995, {}},
        {"frmY5Bmenu", 5, 2, "More Learning Objectives for Year 5", 16380, 13320, "Label22", 10680, 5640, 10, nullptr, 0, 0, {"Label4", "Label8"}},
        {"frmY6menu", 6, 1, "Learning Objectives for Year 6", 13275, 12870, "Label28", 6120, 0, 0, "More Year 6 Learning Objectives", 8640, 4995, {}},
        {"frmY6Bmenu", 6, 2, "More Learning Objectives for Year 6", 16380, 13320, "Label17", 10680, 5640, 10, nullptr, 0, 0, {"Label4", "Label8"}},
    };
    return frames;
}

// Each index follows the table order, so pageFrames()[5] is the frmY3Cmenu row.
frmY1menu::frmY1menu(tk::Program& p) : YearMenuPage(p, pageFrames()[0]) {}
frmY2menu::frmY2menu(tk::Program& p) : YearMenuPage(p, pageFrames()[1]) {}
frmY2Bmenu::frmY2Bmenu(tk::Program& p) : YearMenuPage(p, pageFrames()[2]) {}
frmY3menu::frmY3menu(tk::Program& p) : YearMenuPage(p, pageFrames()[3]) {}
frmY3Bmenu::frmY3Bmenu(tk::Program& p) : YearMenuPage(p, pageFrames()[4]) {}
frmY3Cmenu::frmY3Cmenu(tk::Program& p) : YearMenuPage(p, pageFrames()[5]) {}
frmY4menu::frmY4menu(tk::Program& p) : YearMenuPage(p, pageFrames()[6]) {}
frmY4Bmenu::frmY4Bmenu(tk::Program& p) : YearMenuPage(p, pageFrames()[7]) {}
frmY5menu::frmY5menu(tk::Program& p) : YearMenuPage(p, pageFrames()[8]) {}
frmY5Bmenu::frmY5Bmenu(tk::Program& p) : YearMenuPage(p, pageFrames()[9]) {}
frmY6menu::frmY6menu(tk::Program& p) : YearMenuPage(p, pageFrames()[10]) {}
frmY6Bmenu::frmY6Bmenu(tk::Program& p) : YearMenuPage(p, pageFrames()[11]) {}

YearMenuPage* yearMenuPage(Pelorin& p, int year, int page)
{
    // The key is year × 10 + page, so year 3 page 2 gives 32 and frmY3Bmenu. A pair with no page,
    // such as year 1 page 2 (12), gives nullptr.
    switch (year * 10 + page) {
    case 11: return &p.instance<frmY1menu>();
    case 21: return &p.instance<frmY2menu>();
    case 22: return &p.instance<frmY2Bmenu>();
    case 31: return &p.instance<frmY3menu>();
    case 32: return &p.instance<frmY3Bmenu>();
    case 33: return &p.instance<frmY3Cmenu>();
    case 41: return &p.instance<frmY4menu>();
    case 42: return &p.instance<frmY4Bmenu>();
    case 51: return &p.instance<frmY5menu>();
    case 52: return &p.instance<frmY5Bmenu>();
    case 61: return &p.instance<frmY6menu>();
    case 62: return &p.instance<frmY6Bmenu>();
    default: return nullptr;
    }
}

void enablemenupage(Pelorin& p)
{
    // Year 1 has one page, whatever the page number says.
    const int page = p.menu.menuYear == 1 ? 1 : p.menu.menuPage;
    // A page number outside 1 to 3 leaves every page as it is.
    if (page < 1 || page > 3)
        return;
    if (YearMenuPage* w = yearMenuPage(p, p.menu.menuYear, page))
        w->setEnabled(true);
}

void disablefirstmenupage(Pelorin& p, tk::Window& keptBy)
{
    if (YearMenuPage* w = yearMenuPage(p, p.menu.menuYear, 1))
        keptBy.keepDisabled(*w);
}

YearMenuPage* openfirstpage(Pelorin& p, int year)
{
    // Returns null for a year with no pages; lblY_Click then skips keepDisabled.
    YearMenuPage* w = yearMenuPage(p, year, 1);
    if (w)
        w->Show();
    return w;
}

namespace {
// Binds p so that code holding only a MenuPages object can reach the free functions above.
class YearMenuPages : public MenuPages {
public:
    explicit YearMenuPages(Pelorin& p) : p_(p) {}
    void enablemenupage() override { pelorin::enablemenupage(p_); }
    void disablefirstmenupage(tk::Window& keptBy) override { pelorin::disablefirstmenupage(p_, keptBy); }

private:
    Pelorin& p_;
};
}  // namespace

// frmMenu::Form_Load calls this before the menu is first shown.
void installmenupages(Pelorin& p) { p.setMenuPages(std::make_unique<YearMenuPages>(p)); }

YearMenuPage::YearMenuPage(tk::Program& program, const PageFrame& frame)
    : PelorinWindow(program, frame.name), frame_(frame), rows_(pageRows(frame.year, frame.page))
{
    // Only pages with a middle row Top above 0 get the third arrow and back label; in the table,
    // frmY3Cmenu and frmY6menu have 0 and get neither.
    if (frame_.middleRowTop > 0) {
        Image3 = std::make_unique<tk::Image>(*this, "Image3");
        middleBack = std::make_unique<tk::Label>(*this, frame_.year == 1 ? "Label23" : "Label25");
    }
    // lblMore and imgMore are always created together, so code below that finds lblMore may also
    // use imgMore.
    if (frame_.moreCaption) {
        lblMore = std::make_unique<tk::Label>(*this, "lblMore");
        imgMore = std::make_unique<tk::Image>(*this, "imgMore");
    }
    for (const CurriculumEntry& row : rows_) {
        auto label = std::make_unique<tk::Label>(*this, std::string(row.label));
        tk::Label& clicked = *label;
        // The handler holds references to its row in rows_ and to its label. rows_ must therefore
        // not change after this loop, or those references would dangle.
        label->onClick = [this, &row, &clicked] { launchobjective(p, row, clicked); };
        labels_.push_back(std::move(label));
    }

    // Null pointers stand for the middle-row controls on pages that lack them and are skipped.
    for (tk::Control* back : std::initializer_list<tk::Control*>{&Image1, &lblBack, &Image2, &lblBack2, Image3.get(),
                                                                  middleBack.get()})
        if (back)
            back->onClick = [this] { backToMainMenu(); };
    if (lblMore) {
        lblMore->onClick = [this] { moreLink(); };
        imgMore->onClick = [this] { moreLink(); };
    }
}

tk::Label* YearMenuPage::objectiveLabel(const std::string& name) const
{
    for (const auto& label : labels_)
        if (label->name() == name)
            return label.get();
    return nullptr;
}

void YearMenuPage::design()
{
    Caption = frame_.caption;
    borderStyle = tk::BorderStyle::Sizable;
    MinButton = true;
    MaxButton = true;
    ControlBox = true;
    startUpPosition = tk::StartUpPosition::CenterScreen;
    BackColor = darkBlue;
    Icon = "pictures/program-icon.svg";
    setClientSize(frame_.restoredWidth, frame_.restoredHeight);
    setDesignWindowState(tk::WindowState::Maximized);

    picClient.BackColor = darkBlue;
    picClient.BorderVisible = true;

    auto arrow = [](tk::Image& image, const char* picture, float left, float top) {
        image.Picture = picture;
        image.Stretch = true;
        image.Left = left;
        image.Top = top;
        image.Width = 495;
        image.Height = 450;
        image.mousePointer = tk::MousePointer::PointingHand;
    };
    auto link = [](tk::Label& label, const char* caption, float left, float top, float width) {
        label.Caption = caption;
        label.Left = left;
        label.Top = top;
        label.Width = width;
        label.Height = 450;
        label.BackColor = lightCyan;
        label.ForeColor = darkBlue;
        label.setFont("Comic Sans MS", 14.25f, true);
        label.alignment = tk::Alignment::Center;
        label.mousePointer = tk::MousePointer::PointingHand;
    };
    arrow(Image1, leftArrow, 120, 120);
    link(lblBack, backCaption, 600, 120, 2835);
    arrow(Image2, leftArrow, 120, frame_.bottomRowTop);
    link(lblBack2, backCaption, 600, frame_.bottomRowTop, 2955);
    if (Image3) {
        arrow(*Image3, leftArrow, 120, frame_.middleRowTop);
        link(*middleBack, backCaption, 600, frame_.middleRowTop, 2955);
    }
    if (lblMore) {
        link(*lblMore, frame_.moreCaption, 3720, frame_.bottomRowTop, frame_.lblMoreWidth);
        arrow(*imgMore, rightArrow, frame_.imgMoreLeft, frame_.bottomRowTop);
    }

    // Each objective label is one line, wide enough for its caption in the design font; the width
    // label reaches furthest right, as the scroll container's width depends on it.
    const float pixel = p.twipsPerPixel();
    // Worked example at 15 twips per pixel: a caption 1000 wide rounds up to 67 pixels, or 1005. A
    // label that is not auto-sized adds 8 pixels, giving 1125.
    float widest = 0;
    tk::Label* widthLabel = nullptr;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        tk::Label& label = *labels_[i];
        const CurriculumEntry& row = rows_[i];
        label.Caption = std::string(row.caption);
        label.setFont("Comic Sans MS", 14.25f, false);
        label.alignment = tk::Alignment::Left;
        label.ForeColor = objectiveText;
        label.BackColor = darkBlue;
        label.mousePointer = tk::MousePointer::PointingHand;
        const bool autoSized = std::find(frame_.autoSized.begin(), frame_.autoSized.end(), label.name()) !=
                               frame_.autoSized.end();
        label.AutoSize = autoSized;
        label.Height = autoSized ? autoSizedHeight : labelHeight;
        label.Left = labelLeft;
        const bool belowMiddle = frame_.middleRowAfter > 0 && int(i) >= frame_.middleRowAfter;
        // For frmY1menu, which has 12 rows above the middle row, label 11 sits at 720 + 5280 =
        // 6000, and label 12 at 720 + 5760 + 720 = 7200. The middle row at 6600 falls between
        // them.
        label.Top = firstRowTop + rowStep * float(i) + (belowMiddle ? stepOverMiddleRow - rowStep : 0);
        const float text = std::ceil(p.textWidth(label.font, label.Caption) / pixel) * pixel;
        label.Width = autoSized ? text : text + 8 * pixel;
        widest = std::max<float>(widest, label.Width);
        if (label.name() == frame_.widthLabel)
            widthLabel = &label;
    }
    // The width label is stretched to the widest label, so that Form_Load, which sizes picClient
    // from this one label, covers every row.
    if (widthLabel)
        widthLabel->Width = widest;
}

void YearMenuPage::Form_Load()
{
    // The scroll object exists only from here on, so a resize that comes before load returns
    // early.
    m_cScroll = std::make_unique<cScrollBars>();
    m_cScroll->Create(*this);
    m_cScroll->Change = [this](std::int32_t& bar) { m_cScroll_Change(bar); };
    m_cScroll->Scroll = [this](std::int32_t& bar) { m_cScroll_Scroll(bar); };

    // Every top-level control is moved into picClient, so moving picClient scrolls them all
    // together.
    for (tk::Control* c : controls())
        if (c != &picClient && c->Container == nullptr)
            c->Container = &picClient;
    picClient.BorderVisible = false;

    const float pixel = p.twipsPerPixel();
    const tk::Control* widthLabel = objectiveLabel(frame_.widthLabel);
    picClient.Left = 0;
    picClient.Top = 0;
    // With 15 twips per pixel and a bottom row at 12600, the height is 12600 + 450 + 600 = 13650.
    picClient.Width = widthLabel->Left + widthLabel->Width + 2 * pixel;
    picClient.Height = Image2.Top + Image2.Height + 40 * pixel;
}

void YearMenuPage::Form_Resize()
{
    if (!m_cScroll)
        return;
    // Vertical first: showing it narrows the inner width that the horizontal bar is worked out from.
    // A page with no room to show (minimised, or no height) ends here and keeps both bars as they were.
    if (!resizeBar(cScrollBars::efsVertical, picClient.Height, ScaleHeight()))
        return;
    if (!m_cScroll)  // unloaded by the resize itself
        return;
    resizeBar(cScrollBars::efsHorizontal, picClient.Width, ScaleWidth());
}

bool YearMenuPage::resizeBar(cScrollBars::eBar bar, float content, float inner)
{
    // Returns false when a pixel or the visible span rounds to 0, which Form_Resize takes as no
    // room to lay out.
    const long pixel = roundedToWhole(p.twipsPerPixel());
    if (pixel == 0)
        return false;
    // The overflow in pixels: content 13650 with inner 9000 at 15 twips per pixel gives 4650 / 15
    // = 310.
    const long over = roundedToWhole(content - inner) / pixel;
    if (over <= 0) {
        m_cScroll->setVisible(bar, false);
        return true;
    }
    const long visible = roundedToWhole(inner) / pixel;
    if (visible == 0)
        return false;
    // The large change is over / (k + 1) with k = over / visible, which splits the overflow into
    // even steps no bigger than one view. For example, over 1300 with visible 600 gives k = 2 and
    // a large change of 433. Over 310 with visible 600 gives k = 0 and a large change of 310.
    const long k = over / visible;
    m_cScroll->setLargeChange(bar, std::int32_t(over / (k + 1)));
    m_cScroll->setMax(bar, std::int32_t(over));
    m_cScroll->setVisible(bar, true);
    return true;
}

void YearMenuPage::m_cScroll_Change(std::int32_t& bar)
{
    const auto b = cScrollBars::eBar(bar);
    const float pixel = p.twipsPerPixel();
    if (!m_cScroll->Visible(b)) {
        picClient.Left = 0;
        picClient.Top = 0;
    } else if (b == cScrollBars::efsVertical) {
        // The bar's Value is in pixels; at 15 twips per pixel, a value of 20 moves picClient to
        // −300.
        picClient.Top = -float(m_cScroll->Value(b)) * pixel;
    } else {
        picClient.Left = -float(m_cScroll->Value(b)) * pixel;
    }
}

void YearMenuPage::moreLink()
{
    // Recording the page lets enablemenupage re-enable the page now on screen.
    p.menu.menuPage = std::int16_t(frame_.page + 1);
    if (YearMenuPage* next = yearMenuPage(p, frame_.year, frame_.page + 1)) {
        next->Show();
        handOverKeptDisabled(*next);  // the main menu stays disabled
    }
    // The page is hidden, not unloaded, so it stays loaded until backToMainMenu or a later page's
    // Form_Unload walks pages 1 up to that later page and unloads them.
    Hide();
}

void YearMenuPage::backToMainMenu()
{
    p.win<frmMenu>().setEnabled(true);
    // This unloads this page and every earlier page of the year; from frmY3Cmenu, that means pages
    // 1, 2 and 3 of Year 3.
    for (int page = 1; page <= frame_.page; ++page)
        if (YearMenuPage* w = yearMenuPage(p, frame_.year, page))
            w->Unload();
}

void YearMenuPage::Form_Unload(int& cancel)
{
    (void)cancel;
    // The scroll object is let go with the page, so no request can reach a page that is gone.
    if (m_cScroll)
        m_cScroll->detachWindow();
    // Closing any page by its window frame re-enables the menu and unloads the earlier pages of
    // its year; the loop stops before this page, which is already unloading.
    p.win<frmMenu>().setEnabled(true);
    for (int page = 1; page < frame_.page; ++page)
        if (YearMenuPage* w = yearMenuPage(p, frame_.year, page))
            w->Unload();
}

}  // namespace pelorin
