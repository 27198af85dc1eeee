#pragma once

#include <QCoreApplication>

namespace journal {

// The translation context of the journal's messages (JournalText::tr).
struct JournalText {
    Q_DECLARE_TR_FUNCTIONS(JournalText)
};

} // namespace journal
