// soak.h: a long run of random real input on the main window from a fixed seed, held after
// every event to the plain model of the rules and to what the input must select.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "fakes.h"
#include "main_window_parts.h"
#include "manual_step_clock.h"
#include "oracle.h"
#include "qt_test_support.h"
#include "selection_model.h"
#include "side_by_side.h"
#include "soak_input.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"
#include "windows/rules_dialog.h"

namespace quorvale::soak {

// The grid's cells as they stand now, to read after the window has moved on.
testing::FakeGrid copyOf(const StringGrid* grid);

// The four background colours of the Color menu, in menu order.
inline const std::array<QColor, 4> kSchemeColours = {QColor(128, 128, 255), QColor(0, 128, 128),
                                                     QColor(128, 128, 128), QColor(166, 202, 240)};

// The whole run: the window, the dice, the oracle, the input and every check.
class Soak final : public QObject {
public:
    explicit Soak(unsigned seed);

    // Empty when every check held after every one of `events` inputs; else the first fault,
    // with the seed, the step, the input and the events before it.
    QString run(int events);
    QString summary() const;

private:
    // What a message box showed, and what the window showed behind it.
    struct Shown {
        QString title;
        testing::FakeGrid board;
        testing::FakeGrid history;
        std::string found;
        std::string left;
    };

    // --- the window ---
    const testing::MainWindowParts& ui() const { return *parts_; }
    StringGrid* board() const { return ui().StringGrid1; }
    StringGrid* history() const { return ui().StringGrid2; }
    QWindow* window() const { return form_->windowHandle(); }
    QPoint current() const { return selection_->current(); }
    QString setUp();
    void observeTurns();
    void observeCommands();

    // --- making input ---
    int any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool percent(int p) { return any(0, 99) < p; }
    void placeOnBoard(Input& input, QPoint cell);
    void placeSomewhere(Input& input, bool mayLeaveWindow);
    void placeBySpot(Input& input, int spot, int playing, int header, bool mayLeaveWindow);
    QPoint treasureToAimAt();
    Input nextInput(bool hunting);
    void perform(const Input& input);

    // --- checking ---
    void noteFault(const QString& fault) {
        if (handlerFault_.isEmpty()) {
            handlerFault_ = fault;
        }
    }
    // Each names the first thing that is wrong after an input, or is empty.
    QString check(const Input& input, const Expected& expected);
    QString handlerDifference(const Input&, const Expected&) { return handlerFault_; }
    QString turnsDifference(const Input&, const Expected& expected);
    QString commandsDifference(const Input&, const Expected& expected);
    QString drawsDifference(const Input&, const Expected&);
    QString gameDifference(const Input&, const Expected&);
    QString messagesDifference(const Input&, const Expected&);
    QString windowDifference(const Input& input, const Expected& expected);

    unsigned seed_;
    std::mt19937 rng_;
    quorvale::ClockRandom dice_;
    testing::DrawLog draws_;
    testing::Oracle oracle_;
    testing::ModalWatcher watcher_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm2> rules_;
    std::unique_ptr<TForm3> about_;
    std::optional<testing::MainWindowParts> parts_; // of form_, once it is made
    std::optional<SelectionModel> selection_;       // of form_'s board, once it is made
    // The board's drag steps only when a wait of the soak's ticks this clock, so each wait
    // makes an exact number of steps whatever the machine's load.
    testing::ManualStepClock* stepClock_ = nullptr;
    QSize designedSize_;

    QPoint pointer_; // where the soak's input left the mouse pointer
    int colourScheme_ = 0;

    // Seen during the current event.
    bool stepping_ = false; // a wait is ticking the step clock
    bool inTurn_ = false;
    QPoint turnCell_;
    std::vector<QPoint> ownTurns_;
    int steps_ = 0;
    QStringList commands_;
    std::vector<Shown> shown_;
    std::size_t seenBefore_ = 0;
    QString handlerFault_;
    QPointer<QWidget> dialogShown_;

    // What the run went through, so that it cannot pass by never reaching it.
    struct Reached {
        int pressTurns = 0;
        int doubleClickTurns = 0;
        int dragTurns = 0;
        int stepTurns = 0;
        int keyTurns = 0;
        int wheelTurns = 0;
        int losses = 0;
        int congratulations = 0;
        int newGames = 0;
        int giveUps = 0;
        int rulesShown = 0;
        int aboutShown = 0;
        std::array<int, kSchemeColours.size()> colours{};
    } reached_;
    int events_ = 0;
    qint64 elapsedMs_ = 0;
    std::deque<QString> recent_;
};

} // namespace quorvale::soak
