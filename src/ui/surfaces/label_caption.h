// label_caption.h: a QLabel seen by the rules as a caption; it sizes itself to its text.
#pragma once

#include <QLabel>

#include "engine/surfaces.h"

namespace quorvale::ui {

class LabelCaption final : public Caption {
public:
    explicit LabelCaption(QLabel* label) : label_(label) {}

    void SetCaption(const std::string& text) override {
        label_->setText(QString::fromStdString(text));
        label_->adjustSize();
    }

private:
    QLabel* label_;
};

} // namespace quorvale::ui
