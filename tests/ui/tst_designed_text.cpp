// tst_designed_text.cpp: the about dialog's bold texts look bold and still fit, and texts in
// Tahoma sit where the layout puts them, as seen in the grabbed windows.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include <memory>

#include "game_windows.h"
#include "looks/image_measures.h"
#include "looks/window_texts.h"
#include "windows/about_dialog.h"
#include "windows/rules_dialog.h"

using quorvale::testing::dominantColour;
using quorvale::testing::inkAmount;
using quorvale::testing::inkBox;
using quorvale::testing::measureText;

namespace {

struct Ink {
    QRect box;     // in the label's own coordinates
    double amount; // in full-strength pixels
};

Ink inkOf(QLabel& label) {
    const QImage image = label.grab().toImage();
    const auto colours = measureText(image, image.rect());
    return {inkBox(image, image.rect(), colours.background),
            inkAmount(image, image.rect(), colours.background, colours.ink)};
}

// How far below the top of its area the ink of a text's first letter starts. The area is in
// its window's coordinates and starts where the text does; its first row is skipped, as a
// header cell's raised edge runs there.
int firstLetterTop(QWidget* window, const QRect& textArea, const QFont& font, const QString& text) {
    const QImage image = window->grab().toImage();
    const QRect letter(
        textArea.topLeft() + QPoint(0, 1),
        QSize(QFontMetrics(font).horizontalAdvance(text.left(1)), textArea.height() - 2));
    return inkBox(image, letter, dominantColour(image, textArea)).top() - textArea.top();
}

bool inTahoma(const QFont& font) {
    return QFontInfo(font).family() == QLatin1String("Tahoma");
}

} // namespace

class TestDesignedText : public QObject {
    Q_OBJECT

private slots:
    // Bold ink at least 1.5 times the same text's in the regular face at the same size, and
    // the text still left of the picture (x 258) or inside the dialog (414 wide).
    void boldLooksBoldAndFits_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("rightLimit");
        QTest::newRow("title") << QStringLiteral("Label1") << 258;
        QTest::newRow("credit line") << QStringLiteral("Label2") << 258;
        QTest::newRow("contact line") << QStringLiteral("Label5") << 414;
    }
    void boldLooksBoldAndFits() {
        QFETCH(QString, label);
        QFETCH(int, rightLimit);
        TForm3 about;
        auto* bold = about.findChild<QLabel*>(label);
        QVERIFY(bold != nullptr);
        QVERIFY(bold->font().bold());

        QLabel regular(bold->text());
        QFont regularFont = bold->font();
        regularFont.setBold(false);
        regular.setFont(regularFont);
        regular.setPalette(bold->palette());
        regular.adjustSize();

        const Ink boldInk = inkOf(*bold);
        const Ink regularInk = inkOf(regular);
        const double ratio = boldInk.amount / regularInk.amount;
        qInfo("%s in %s: bold ink %.0f, regular %.0f, ratio %.2f", qPrintable(label),
              qPrintable(QFontInfo(bold->font()).family()), boldInk.amount, regularInk.amount,
              ratio);
        QVERIFY2(ratio >= 1.5, qPrintable(QString::number(ratio)));
        QVERIFY2(bold->x() + boldInk.box.right() < rightLimit,
                 qPrintable(QString::number(bold->x() + boldInk.box.right())));
    }

    // Text starts where the designed renderer put it: its line's top at the layout's place,
    // the baseline a whole em lower (Tahoma's Windows ascent), so a capital's ink starts the
    // em less the capital height (1489 of Tahoma's 2048 units) below that place. Qt's own
    // reading of Wine's Tahoma put every one of these 3 px higher.
    void tahomaTextWhereTheLayoutPutsIt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("inkBelowPlace");
        // 16 - 16 x 1489 / 2048 = 4.4
        QTest::newRow("rules, first line, 16 px") << QStringLiteral("rules Label1") << 4;
        // the text 2 px below the cell's top: 2 + 15 - 15 x 1489 / 2048 = 6.1
        QTest::newRow("history header COL, 15 px") << QStringLiteral("history COL") << 6;
        // 13 - 13 x 1489 / 2048 = 3.5
        QTest::newRow("about credit, 13 px") << QStringLiteral("about Label3") << 4;
    }
    void tahomaTextWhereTheLayoutPutsIt() {
        QFETCH(QString, text);
        QFETCH(int, inkBelowPlace);
        quorvale::testing::GameWindows game;
        QWidget* window = nullptr;
        QRect area;
        QFont font;
        QString shown;
        if (text == QLatin1String("history COL")) {
            window = game.form.get();
            // Shown first: what of a cell is visible depends on it.
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            area = quorvale::testing::cellArea(game.history(), 2, 0).adjusted(2, 0, 0, 0);
            font = game.history()->font();
            shown = game.history()->cellText(2, 0);
        } else {
            window = text.startsWith(QLatin1String("rules"))
                         ? static_cast<QWidget*>(game.rules.get())
                         : game.about.get();
            const auto* label = window->findChild<QLabel*>(text.section(QLatin1Char(' '), 1));
            area = label->geometry();
            font = label->font();
            shown = label->text();
        }
        if (!inTahoma(font)) {
            QSKIP("Wine's Tahoma is not installed here (Debian: fonts-wine)");
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int below = firstLetterTop(window, area, font, shown);
        QVERIFY2(qAbs(below - inkBelowPlace) <= 1,
                 qPrintable(QStringLiteral("ink %1 px below its place, designed %2")
                                .arg(below)
                                .arg(inkBelowPlace)));
    }

    // The credit line under the picture keeps clear of it: the picture fills rows 0 to 122.
    void creditLineClearOfThePicture() {
        TForm3 about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* credit = about.findChild<QLabel*>(QStringLiteral("Label3"));
        const Ink ink = inkOf(*credit);
        QVERIFY2(credit->y() + ink.box.top() >= 124,
                 qPrintable(QString::number(credit->y() + ink.box.top())));
    }
};

QTEST_MAIN(TestDesignedText)
#include "tst_designed_text.moc"
