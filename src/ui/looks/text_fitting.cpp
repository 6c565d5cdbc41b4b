// text_fitting.cpp: measuring texts against their room, and the choice of a font that fits.
#include "looks/text_fitting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <utility>
#include <vector>

#include "grid/string_grid.h"
#include "looks/fonts.h"

namespace quorvale::ui {

namespace {

// The narrower cut of a fallback face, where one is installed: a text too wide for its room
// keeps its face's look in it, and a serif text never turns sans (there is none for the serif
// faces, so that texts in a serif face set side by side stay in one family).
QString narrowCutOf(const QFont& font) {
    static const std::pair<const char*, const char*> kCuts[] = {
        {"DejaVu Sans", "DejaVu Sans Condensed"},
        {"Liberation Sans", "Liberation Sans Narrow"},
    };
    const QString family = QFontInfo(font).family();
    for (const auto& [wide, narrow] : kCuts) {
        if (family == QLatin1String(wide) &&
            QFontDatabase::hasFamily(QString::fromLatin1(narrow))) {
            return QString::fromLatin1(narrow);
        }
    }
    return {};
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

// The room of a label: up to the nearest sibling right of it on its line, less the space
// kept before it, and the nearest one below it, within the parent. A sibling is on the label's
// line when it reaches across the label's middle, below it when it overlaps the label's width
// and starts lower than that. The line above may reach into the label's box with its
// descenders: it is neither.
QRectF roomOf(const QLabel* label, qreal spaceBeforeNeighbour) {
    // A pixel of space before the parent's edges and the neighbour below, as the designed
    // layout always leaves.
    const QWidget* parent = label->parentWidget();
    const QRectF box = label->geometry();
    qreal right = parent->width() - 1;
    qreal bottom = parent->height() - 1;
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == nullptr || sibling == label || sibling->isWindow()) {
            continue;
        }
        const QRectF other = takenBy(sibling);
        const bool startsAboveMiddle = other.top() < box.center().y();
        if (startsAboveMiddle && other.bottom() > box.center().y() && other.left() > box.left()) {
            right = std::min(right, other.left() - spaceBeforeNeighbour);
        }
        if (!startsAboveMiddle && other.left() < box.right() && other.right() > box.left()) {
            bottom = std::min(bottom, other.top() - 1);
        }
    }
    return QRectF(QPointF(0, 0), QPointF(right, bottom));
}

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

FitsTest labelFits(const QLabel* label, qreal spaceBeforeNeighbour) {
    const QRectF room = roomOf(label, spaceBeforeNeighbour);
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

FitsTest fitsOf(QWidget* widget, qreal spaceBeforeNeighbour) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return labelFits(label, spaceBeforeNeighbour);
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
    const QString narrowFace = narrowCutOf(font);
    const int designedSize = QFontInfo(font).pixelSize();
    const int smallest = std::max(1, qRound(designedSize * kSmallestShare));
    QFont candidate = font;
    for (int size = designedSize; size >= smallest; --size) {
        candidate = font;
        candidate.setPixelSize(size);
        if (size < designedSize && fits(candidate)) {
            return candidate;
        }
        if (!narrowFace.isEmpty()) {
            QFont narrow = candidate;
            narrow.setFamilies({narrowFace});
            if (fits(narrow)) {
                return narrow;
            }
        }
    }
    return candidate;
}

void fitTogether(const QList<QWidget*>& widgets, qreal spaceBeforeNeighbour) {
    // Texts in a designed face fit as designed: nothing to measure.
    if (widgets.isEmpty() || isDesignedFace(widgets.first()->font())) {
        return;
    }
    std::vector<FitsTest> tests;
    for (QWidget* widget : widgets) {
        tests.push_back(fitsOf(widget, spaceBeforeNeighbour));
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

void fitParagraphs(const QList<QWidget*>& widgets, qreal spaceBeforeNeighbour) {
    // Top to bottom, each widget joins a paragraph of its font whose last line ends less than
    // a line's height above it.
    QList<QWidget*> byTop = widgets;
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    std::vector<QList<QWidget*>> paragraphs;
    for (QWidget* widget : byTop) {
        const auto paragraph =
            std::find_if(paragraphs.begin(), paragraphs.end(), [widget](const auto& lines) {
                const QWidget* last = lines.last();
                return last->font() == widget->font() &&
                       widget->y() - (last->y() + last->height()) <
                           QFontMetrics(widget->font()).height();
            });
        if (paragraph == paragraphs.end()) {
            paragraphs.push_back({widget});
        } else {
            paragraph->append(widget);
        }
    }
    for (const QList<QWidget*>& lines : paragraphs) {
        fitTogether(lines, spaceBeforeNeighbour);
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
