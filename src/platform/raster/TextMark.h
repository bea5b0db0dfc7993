// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Marks a text of the code without Qt for translation. The text stays the
// Italian source here and travels as a value; the layer that shows it
// translates it in the context named. lupdate reads the mark as it reads
// QT_TRANSLATE_NOOP.
#pragma once

#define TASSELIO_TEXT(context, text) text
