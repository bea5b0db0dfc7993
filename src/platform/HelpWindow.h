// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The on-line help: one top-level window of ours showing the program's help
// pages, compiled into the program, by context number, in the language in
// force: English for English, Italian for any other.
#pragma once

#include "HelpViewer.h"

#include <QLocale>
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
    // The page of a context number in the language of locale; empty when
    // the number has no topic.
    static QString topicPage(int context, const QLocale& locale = QLocale());
    static QString contentsPage(const QLocale& locale = QLocale());

  protected:
    // Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void showPage(const QString& page);
    void showPageInLanguage();

    QTextBrowser* browser_;
};

} // namespace tasselio
