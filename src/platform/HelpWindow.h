// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The on-line help: one top-level window of ours showing the program's
// Italian help pages, compiled into the program, by context number.
#pragma once

#include "HelpViewer.h"

#include <QWidget>

class QTextBrowser;

namespace tasselio {

class HelpWindow : public QWidget, public HelpViewer {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Unknown context numbers show the contents page.
    void showTopic(int context) override;
    void showContents() override;

    // The page shown, as a "qrc:" address.
    QString currentPage() const;
    // The page of a context number; empty when the number has no topic.
    static QString topicPage(int context);

  protected:
    // Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showPage(const QString& page);

    QTextBrowser* browser_;
};

} // namespace tasselio
