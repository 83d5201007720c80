/*
 * Registers the authoring screens with the router. Each route factory builds its screen from the
 * shared context and the request's arguments or path parameters, and throws invalid_argument when
 * an entry is missing or has another type. The factories capture the context by reference, so the
 * context must outlive every use of the router.
 */
#include "app/authoring/authoring_routes.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include "app/authoring/edit_question_screen.h"
#include "app/authoring/edit_questions_screen.h"
#include "app/authoring/edit_quiz_screen.h"
#include "app/authoring/import_questions_screen.h"
#include "app/authoring/quiz_selection_screen.h"
#include "app/shell/app_router.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_manager.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// A required entry of a map argument; another shape is a programming error of the navigating
// screen, and the router shows its failure page for it.
template <class T>
T requiredEntry(const RouteRequest& request, const std::string& key) {
    // entryAs gives nothing both when the key is absent and when the entry holds another type, and
    // either case leads to the throw.
    if (auto value = entryAs<T>(request.argument, key)) {
        return std::move(*value);
    }
    throw std::invalid_argument("Expected the entry \"" + key + "\" (" +
                                readableTypeName(typeid(T)) + ") for " + request.location);
}

// The quiz to import into, handed over loaded (with what was stored of it) or as a bare quiz.
LoadedQuiz quizToImportInto(const RouteRequest& request) {
    // A LoadedQuiz is tried first. A bare Quiz is wrapped with the other members of LoadedQuiz
    // left at their defaults.
    if (auto loaded = entryAs<LoadedQuiz>(request.argument, "quiz")) {
        return std::move(*loaded);
    }
    return {requiredEntry<Quiz>(request, "quiz")};
}

// The ":id" segment as a decimal integer; absent reads as 0.
int quizIdOf(const RouteRequest& request) {
    const auto found = request.params.find("id");
    if (found == request.params.end()) {
        return 0;
    }
    const std::string& text = found->second;
    int id = 0;
    // The whole text must parse. "42" gives 42 and "-3" gives -3, while "12a", "" and values out
    // of int range all throw.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("The quiz id \"" + text + "\" is not a decimal integer");
    }
    return id;
}

}  // namespace

void addAuthoringRoutes(ScreenContext& context) {
    Router& router = context.router;
    router.addRoute("/quiz-selection", [&context](const RouteRequest&) {
        return new QuizSelectionScreen(context, AppRouter::quizListManager());
    });
    router.addRoute("/edit-questions", [&context](const RouteRequest& request) {
        return new EditQuestionsScreen(context, requiredEntry<QuizListItem>(request, "quizItem"));
    });
    router.addRoute("/import-questions", [&context](const RouteRequest& request) {
        return new ImportQuestionsScreen(
            context, quizToImportInto(request),
            requiredEntry<std::shared_ptr<QuizManager>>(request, "quizManager"));
    });
    // The same factory serves both paths, so "/edit-quiz" without an id builds the screen with id
    // 0. Each request makes a new QuizManager over the installed assets read from the state.
    const auto editQuiz = [&context](const RouteRequest& request) {
        return new EditQuizScreen(
            context, quizIdOf(request), AppRouter::quizListManager(),
            std::make_shared<QuizManager>(context.state.read(installedAssetsProvider).value(),
                                          AppConfig::instance()));
    };
    router.addRoute("/edit-quiz/:id", editQuiz);
    router.addRoute("/edit-quiz", editQuiz);
    // The question entry is optional: without it the editor starts a new question, and with it the
    // editor edits that question.
    router.addRoute("/edit-question", [&context](const RouteRequest& request) {
        return new EditQuestionScreen(context, requiredEntry<QuizListItem>(request, "quizItem"),
                                      entryAs<Question>(request.argument, "question"));
    });
}

}  // namespace trainer
