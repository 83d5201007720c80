/*
 * Registers the supporting-documents routes on the context's router, each as a factory that builds
 * its screen from the request's argument. Routes that need a file path read it with nonEmptyText
 * and, when it yields none, return an error page in place of the screen. Every factory captures
 * the context by reference, so the context has to outlive any call the router makes to them.
 */
#include "app/documents/documents_routes.h"

#include "app/documents/bonus_questions_screen.h"
#include "app/documents/dynamic_list_screen.h"
#include "app/documents/flashcards_screen.h"
#include "app/documents/html_document_viewer_screen.h"
#include "app/documents/mind_map_viewer_screen.h"
#include "app/documents/start_bonus_questions_screen.h"
#include "app/documents/start_flashcards_screen.h"
#include "app/documents/supporting_documents_screen.h"
#include "app/shell/route_arguments.h"
#include "app/shell/route_errors.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"

namespace trainer {
namespace {

// A text entry of the map, or "Error" when it is absent.
QString titleEntry(const std::any& argument, const std::string& key) {
    // When entryAs yields no string for the key, the title becomes the literal text Error rather
    // than an empty header.
    return QString::fromStdString(entryAs<std::string>(argument, key).value_or("Error"));
}

// A map with the entry "quiz", or a bare quiz.
const Quiz& documentsQuiz(const RouteRequest& request) {
    // The pointer form of std::any_cast returns null instead of throwing when the argument is not
    // a RouteArguments map, so a bare quiz passes on to the fallback.
    if (const auto* map = std::any_cast<RouteArguments>(&request.argument)) {
        const auto found = map->find("quiz");
        if (found != map->end()) {
            if (const auto* quiz = std::any_cast<Quiz>(&found->second)) {
                return *quiz;
            }
        }
    }
    // Reached for a bare argument, and also for a map without a quiz entry or whose quiz entry
    // holds another type.
    return argumentAs<Quiz>(request);
}

}  // namespace

void addDocumentsRoutes(ScreenContext& context) {
    Router& router = context.router;
    router.addRoute("/supporting-documents", [&context](const RouteRequest& request) {
        return new SupportingDocumentsScreen(context, documentsQuiz(request));
    });
    // The explicit QWidget* return type lets the lambda return both an error page and a screen
    // pointer, which would otherwise deduce to different types.
    router.addRoute("/html-document-viewer", [&context](const RouteRequest& request) -> QWidget* {
        const auto path = nonEmptyText(request.argument, "documentPath");
        if (!path) {
            return documentPathMissingPage(context.router, "/html-document-viewer", "documentPath");
        }
        return new HtmlDocumentViewerScreen(context, titleEntry(request.argument, "title"), *path);
    });
    router.addRoute("/order-quiz", [&context](const RouteRequest& request) {
        argumentAs<Quiz>(request);
        return new OrderQuizScreen(context);
    });
    router.addRoute("/start-order-quiz", [&context](const RouteRequest& request) {
        return new StartOrderQuizScreen(context, argumentAs<Quiz>(request));
    });
    router.addRoute("/mindmap-viewer", [&context](const RouteRequest& request) {
        return new MindMapViewerScreen(context, argumentAs<Quiz>(request));
    });
    router.addRoute("/dynamic-list", [&context](const RouteRequest& request) -> QWidget* {
        const auto path = nonEmptyText(request.argument, "csvAssetPath");
        if (!path) {
            return documentPathMissingPage(context.router, "/dynamic-list", "csvAssetPath");
        }
        return new DynamicListScreen(context, *path, titleEntry(request.argument, "screenTitle"));
    });
    router.addRoute("/start-flashcards", [&context](const RouteRequest& request) {
        return new StartFlashcardsScreen(context, argumentAs<Quiz>(request));
    });
    // The categories go on as an optional; the flashcards screen applies no category filter when
    // they are absent or empty.
    router.addRoute("/flashcards", [&context](const RouteRequest& request) -> QWidget* {
        const auto path = nonEmptyText(request.argument, "glossaryPath");
        if (!path) {
            return glossaryPathMissingPage(context.router);
        }
        return new FlashcardsScreen(
            context, *path,
            entryAs<std::vector<std::string>>(request.argument, "selectedCategories"));
    });
}

}  // namespace trainer
