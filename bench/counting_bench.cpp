// Counting benchmark for rondelo, run by hand (see bench/README.md): how close to their due time the
// counts reach the screen, how much processor counting takes, how fast counting goes at speed 0 and
// how soon Pause is answered there, the start-up beyond the title's wait, and the peak memory.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "apps/assets_folder.h"
#include "bench/process_figures.h"
#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/random.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The system clock, noting its first reading after each count was painted: the start of the wait
// that follows the count, from which the next count is due.
class WaitWatch : public tk::SystemClock {
public:
    std::int64_t milliseconds() override
    {
        const std::int64_t now = tk::SystemClock::milliseconds();
        if (!firstReading)
            firstReading = now;
        if (countShown) {
            countShown = false;
            waitStarts.push_back(now);
        }
        return now;
    }
    bool countShown = false;
    std::vector<std::int64_t> waitStarts;
    std::int64_t firstReading = 0;  // the start of the title's wait
};

// The moments at which counter 1 was painted with a new number: when the class sees the count.
class CountRecorder : public QObject {
public:
    CountRecorder(QLabel* label, WaitWatch& clock) : label_(label), clock_(clock)
    {
        label_->installEventFilter(this);
        clock_.waitStarts.clear();
    }
    std::vector<Clock::time_point> shown;
    std::vector<double> cpuAtShown;
    std::function<void()> onCount;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && label_->text() != last_) {
            last_ = label_->text();
            shown.push_back(Clock::now());
            cpuAtShown.push_back(bench::cpuSeconds());
            clock_.countShown = true;
            if (onCount)
                onCount();
        }
        return false;
    }

private:
    QLabel* label_;
    WaitWatch& clock_;
    QString last_;
};

// Runs `step` from the event loop right after the window of that name is shown: no polling, which
// would use the processor that is measured.
class OnShow : public QObject {
public:
    OnShow(QString window, std::function<void()> step) : window_(std::move(window)), step_(std::move(step))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Show && step_ && target->isWidgetType() && target->objectName() == window_ &&
            static_cast<QWidget*>(target)->isWindow()) {
            shownAt = Clock::now();
            QTimer::singleShot(0, qApp, std::exchange(step_, nullptr));
        }
        return false;
    }

public:
    Clock::time_point shownAt;

private:
    QString window_;
    std::function<void()> step_;
};

struct Lateness {
    double median = 0, max = 0, intervalBeyond = 0, cpuPercent = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The same lateness for a bare precise timer of `period` ms in this process, with nothing painted: what
// the machine itself gives (a loaded machine wakes a sleeping process late).
std::pair<double, double> bareTimerLateness(int period, int times)
{
    std::vector<double> late;
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    Clock::time_point armed = Clock::now();
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        late.push_back(milliseconds(Clock::now() - armed) - period);
        if (int(late.size()) == times)
            return loop.quit();
        armed = Clock::now();
        timer.start(period);
    });
    timer.start(period);
    loop.exec();
    return {median(late), *std::max_element(late.begin(), late.end())};
}

class Bench {
public:
    Bench(rondelo::Rondelo& program, tk::qt::QtFace& face, WaitWatch& clock)
        : program_(program), face_(face), clock_(clock)
    {
    }

    // `counts` counts at `speed`. A count is due when the wait before it may end: at the first
    // millisecond tick after more than `speed` from the tick the wait began at; its lateness is how
    // long after that it was painted.
    Lateness countAt(float speed, int counts)
    {
        rondelo::frmMain& main = program_.win<rondelo::frmMain>();
        program_.settings.speed = speed;
        CountRecorder recorder(qobject_cast<QLabel*>(face_.widgetFor(main.lblCounter1)), clock_);
        recorder.onCount = [&] {
            if (int(recorder.shown.size()) == counts + 1)
                click(main.cmdStop);
        };
        OnShow stop(QStringLiteral("frmPaused"), [this] { click(program_.instance<rondelo::frmPaused>().cmdStopit); });
        click(main.cmdStart);

        Lateness result;
        const auto& t = recorder.shown;
        const auto& cpu = recorder.cpuAtShown;
        const auto& starts = clock_.waitStarts;
        const double lastTick = std::floor(double(speed) * 1000);
        std::vector<double> late, beyond;
        for (std::size_t k = 1; k <= std::size_t(counts) && k < t.size() && k <= starts.size(); ++k) {
            const double due = double(starts[k - 1]) + lastTick + 1;
            late.push_back(milliseconds(t[k].time_since_epoch()) - due);
            beyond.push_back(milliseconds(t[k] - t[k - 1]) - 1000.0 * double(speed));
            result.max = std::max(result.max, late.back());
        }
        result.median = median(late);
        result.intervalBeyond = median(beyond);
        if (int(t.size()) > counts) {
            const double wall = milliseconds(t[std::size_t(counts)] - t[1]) / 1000.0;
            result.cpuPercent = 100.0 * (cpu[std::size_t(counts)] - cpu[1]) / wall;
        }
        return result;
    }

    // Counts at speed 0 for `seconds`, then Pause: counts per second, and how long the pause dialog
    // took to come after the click.
    std::pair<double, double> countAtSpeedZero(double seconds)
    {
        rondelo::frmMain& main = program_.win<rondelo::frmMain>();
        program_.settings.speed = 0;
        Clock::time_point started, clicked;
        int countsAtClick = 0;
        QTimer::singleShot(int(seconds * 1000), qApp, [&] {
            countsAtClick = program_.session.countsMade;
            clicked = Clock::now();
            click(main.cmdStop);
        });
        OnShow stop(QStringLiteral("frmPaused"), [this] { click(program_.instance<rondelo::frmPaused>().cmdStopit); });
        started = Clock::now();
        click(main.cmdStart);
        return {countsAtClick / (milliseconds(clicked - started) / 1000.0), milliseconds(stop.shownAt - clicked)};
    }

private:
    void click(const tk::Control& control) { QTest::mouseClick(face_.widgetFor(control), Qt::LeftButton); }

    rondelo::Rondelo& program_;
    tk::qt::QtFace& face_;
    WaitWatch& clock_;
};

}  // namespace

int main(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);
    rondelo::Rondelo program;
    tk::qt::QtFace face(program, assetsFolder());
    auto watch = std::make_unique<WaitWatch>();
    WaitWatch& clock = *watch;
    program.attach(face, std::move(watch), std::make_unique<tk::MixingRandom>());

    program.run([&] { program.win<rondelo::frmMain>(); });
    const double startUp = bench::secondsSinceProcessStart();
    // The title's wait may end at the first tick after more than 4 s from its start.
    const double afterTitle = milliseconds(Clock::now().time_since_epoch()) - double(clock.firstReading + 4001);
    const std::string platform = QApplication::platformName().toStdString();
    std::printf("platform: %s\n", platform.c_str());
    std::printf("process start to main window shown: %.3f s, %.0f ms beyond the 4 s title (target under 150 ms); "
                "%.1f ms of it after the title's wait\n",
                startUp, 1000.0 * (startUp - 4.0), afterTitle);

    Bench bench(program, face, clock);
    const int counts = 60;
    Lateness atOne;
    for (float speed : {1.0f, 0.25f}) {
        const Lateness l = bench.countAt(speed, counts);
        if (speed == 1.0f)
            atOne = l;
        std::printf("speed %.2f, %d counts: lateness median %.2f ms, max %.2f ms (targets 2 ms and 16.7 ms); "
                    "from one count to the next, median %.2f ms beyond the speed (the wait's own tick and "
                    "the painting of the count); processor %.2f %% of one core\n",
                    double(speed), counts, l.median, l.max, l.intervalBeyond, l.cpuPercent);
    }
    const auto [bareMedian, bareMax] = bareTimerLateness(250, 60);
    std::printf("a bare precise timer of 250 ms, 60 times: lateness median %.2f ms, max %.2f ms\n", bareMedian, bareMax);
    const auto [perSecond, pauseAnswer] = bench.countAtSpeedZero(3.0);
    std::printf("speed 0: %.0f counts per second; Pause answered after %.1f ms (target under 50 ms)\n", perSecond,
                pauseAnswer);

    std::printf("peak memory: %.1f MB (target under 80 MB)\n", bench::peakMegabytes());
    std::printf("count lateness: median %.2f ms, max %.2f ms\n", atOne.median, atOne.max);
    std::printf("processor while counting: %.2f %% of one core\n", atOne.cpuPercent);
    return 0;
}
