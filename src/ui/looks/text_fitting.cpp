// text_fitting.cpp: measuring texts against their room, and the choice of a font that fits.
#include "looks/text_fitting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <vector>

#include "grid/string_grid.h"
#include "looks/fonts.h"

namespace quorvale::ui {

namespace {

// Faces narrower than the usual fallbacks, tried first when a text is too wide.
QStringList installedNarrowFaces() {
    QStringList faces;
    for (const char* family : {"Liberation Sans Narrow", "DejaVu Sans Condensed"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            faces << QString::fromLatin1(family);
        }
    }
    return faces;
}

// The smallest size tried: text much smaller than designed is no better than clipped text.
constexpr qreal kSmallestShare = 0.6;

// Where a left- and top-aligned text's ink lies, with the top-left of its box at origin.
QRectF inkRect(const QFont& font, const QString& text, QPointF origin) {
    const QFontMetricsF metrics(font);
    return metrics.tightBoundingRect(text).translated(origin + QPointF(0, metrics.ascent()));
}

// What a sibling takes of its parent: a label with text its ink (labels are transparent, so
// their boxes may overlap where their texts do not), any other widget its box.
QRectF takenBy(const QWidget* sibling) {
    const auto* label = qobject_cast<const QLabel*>(sibling);
    if (label == nullptr || label->text().isEmpty()) {
        return sibling->geometry();
    }
    return inkRect(label->font(), label->text(),
                   QPointF(label->pos()) + QPointF(label->contentsRect().topLeft()));
}

// The room of a label: up to the nearest sibling right of it on its line and the nearest one
// below it, within the parent. A sibling is on the label's line when it overlaps the label's
// height and starts above the label's middle, below it when it overlaps the label's width and
// starts lower than that.
QRectF roomOf(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    const QRectF box = label->geometry();
    qreal right = parent->width();
    qreal bottom = parent->height();
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == nullptr || sibling == label || sibling->isWindow()) {
            continue;
        }
        const QRectF other = takenBy(sibling);
        const bool startsAboveMiddle = other.top() < box.center().y();
        if (startsAboveMiddle && other.bottom() > box.top() && other.left() > box.left()) {
            right = std::min(right, other.left());
        }
        if (!startsAboveMiddle && other.left() < box.right() && other.right() > box.left()) {
            bottom = std::min(bottom, other.top());
        }
    }
    // A pixel of space before the neighbour, as the designed layout always leaves.
    return QRectF(QPointF(0, 0), QPointF(right - 1, bottom - 1));
}

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

FitsTest labelFits(const QLabel* label) {
    const QRectF room = roomOf(label);
    const QPointF origin = QPointF(label->pos()) + QPointF(label->contentsRect().topLeft());
    return [room, origin, text = label->text()](const QFont& font) {
        return text.isEmpty() || room.contains(inkRect(font, text, origin));
    };
}

FitsTest buttonFits(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return [width = contents.width(), text = withoutMnemonic(button->text())](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(text) <= width;
    };
}

FitsTest textBoxFits(const QTextEdit* box) {
    const QSizeF room = box->contentsRect().size();
    return [room, document = box->document()](const QFont& font) {
        QTextDocument trial;
        trial.setDocumentMargin(document->documentMargin());
        trial.setDefaultTextOption(document->defaultTextOption());
        trial.setDefaultFont(font);
        trial.setPlainText(document->toPlainText());
        // Unwrapped, every line within the width; wrapped to the width, all lines visible.
        if (trial.idealWidth() > room.width()) {
            return false;
        }
        trial.setTextWidth(room.width());
        return trial.size().height() <= room.height();
    };
}

FitsTest fitsOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return labelFits(label);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return buttonFits(button);
    }
    if (auto* box = qobject_cast<QTextEdit*>(widget)) {
        return textBoxFits(box);
    }
    return [](const QFont&) { return true; };
}

} // namespace

QFont fittedFont(const QFont& font, const FitsTest& fits) {
    if (isDesignedFace(font) || fits(font)) {
        return font;
    }
    const QStringList narrowFaces = installedNarrowFaces();
    const int designedSize = QFontInfo(font).pixelSize();
    const int smallest = std::max(1, qRound(designedSize * kSmallestShare));
    QFont candidate = font;
    for (int size = designedSize; size >= smallest; --size) {
        candidate = font;
        candidate.setPixelSize(size);
        if (size < designedSize && fits(candidate)) {
            return candidate;
        }
        for (const QString& face : narrowFaces) {
            QFont narrow = candidate;
            narrow.setFamilies({face});
            if (fits(narrow)) {
                return narrow;
            }
        }
    }
    return candidate;
}

void fitTogether(const QList<QWidget*>& widgets) {
    // Texts in a designed face fit as designed: nothing to measure.
    if (widgets.isEmpty() || isDesignedFace(widgets.first()->font())) {
        return;
    }
    std::vector<FitsTest> tests;
    for (QWidget* widget : widgets) {
        tests.push_back(fitsOf(widget));
    }
    const QFont designed = widgets.first()->font();
    const QFont fitted = fittedFont(designed, [&tests](const QFont& font) {
        return std::all_of(tests.cbegin(), tests.cend(),
                           [&font](const FitsTest& fits) { return fits(font); });
    });
    if (fitted == designed) {
        return;
    }
    for (QWidget* widget : widgets) {
        widget->setFont(fitted);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->adjustSize();
        }
    }
}

void fitToCells(StringGrid* grid, const QStringList& texts) {
    const QRectF room(0, 0, grid->DefaultColWidth() - 1, grid->DefaultRowHeight());
    const FitsTest fits = [room, texts](const QFont& font) {
        return std::all_of(texts.cbegin(), texts.cend(), [&](const QString& text) {
            return text.isEmpty() ||
                   room.contains(inkRect(font, text,
                                         QPointF(StringGrid::kTextInset, StringGrid::kTextInset)));
        });
    };
    grid->setFont(fittedFont(grid->font(), fits));
}

} // namespace quorvale::ui
