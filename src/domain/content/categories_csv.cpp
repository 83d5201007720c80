/*
 * Turns a categories file into QuestionCategory records by giving readEveryRow a converter that
 * reads the seven required columns of each data row by name.
 */
#include "domain/content/categories_csv.h"

#include "domain/content/content_csv.h"

namespace trainer {

std::vector<QuestionCategory> readCategoriesCsv(std::string_view text, UnreadRows* unread) {
    return readEveryRow(
        text, "categories", "category",
        [](const CsvRow& row, const ContentCsvHeader& header) {
            // Columns are found by upper-cased name, so their order and case in the header do not
            // matter; ID, NUMBER_OF_QUESTIONS_IN_EXAM and SORTINDEX must hold whole numbers within
            // int.
            return QuestionCategory{
                .id = requiredInteger(row, header, "ID"),
                .name = requiredText(row, header, "NAME"),
                .type = requiredText(row, header, "TYPE"),
                .numberOfQuestionsInExam =
                    requiredInteger(row, header, "NUMBER_OF_QUESTIONS_IN_EXAM"),
                .sortindex = requiredInteger(row, header, "SORTINDEX"),
                .description = requiredText(row, header, "DESCRIPTION"),
                .logo = requiredText(row, header, "LOGO"),
            };
        },
        unread);
}

}  // namespace trainer
