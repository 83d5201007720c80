#pragma once

// One explanation of a quiz: its name, its text with the references to other explanations
// expanded and rendered as HTML, and its picture from the application's images. The rendered
// text loads nothing, from the network or from files; a link in it opens outside the program
// only when it is an http, https or mailto address.

#include <vector>

#include "app/shell/screen.h"
#include "domain/content/explanation.h"

class QTextBrowser;

namespace trainer {

class ShowExplanationScreen : public Screen {
    Q_OBJECT
public:
    ShowExplanationScreen(ScreenContext& context, Explanation explanation,
                          std::vector<Explanation> explanations, QWidget* parent = nullptr);

    QTextBrowser* textView() const { return m_text; }

private:
    QWidget* buildPicture() const;

    Explanation m_explanation;
    std::vector<Explanation> m_explanations;
    QTextBrowser* m_text;
};

}  // namespace trainer
