#pragma once

// A tabular list document as a searchable column of cards, each with its headline and its
// description. The entries come from csvListProvider, which reads each list once per run.

#include <string>
#include <vector>

#include "app/shell/screen.h"
#include "domain/documents/tabular_list.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace trainer {

class LoadingStack;
class SearchField;

// The entries whose headline or description contains the search text, compared in lower case
// (the text is not trimmed); all of them for an empty text.
std::vector<ListEntry> matchingEntries(const std::vector<ListEntry>& entries,
                                       const QString& search);

class DynamicListScreen : public Screen {
    Q_OBJECT
public:
    DynamicListScreen(ScreenContext& context, std::string csvAssetPath, QString screenTitle,
                      QWidget* parent = nullptr);

    SearchField* searchField() const { return m_search; }

private:
    void showEntries();
    void retranslate();

    std::string m_csvAssetPath;
    QString m_screenTitle;
    QString m_searchText;
    AsyncValue<std::vector<ListEntry>> m_entries;
    SearchField* m_search;
    LoadingStack* m_body;
    QScrollArea* m_scroll;
    QVBoxLayout* m_rows;
    QLabel* m_message;
    Subscription m_subscription;
};

}  // namespace trainer
