/*
 * Declares the installed assets entry, whose builder only throws, and two kept, immediate entries
 * that each build their own QuizManager from that folder and AppConfig::instance() through
 * makeQuizManager.
 */
#include "state/quiz_manager_provider.h"

#include <stdexcept>

#include "domain/config/app_config.h"
#include "state/state_container.h"

namespace trainer {
namespace {

std::shared_ptr<QuizManager> makeQuizManager(Ref& ref) {
    AssetFolder assets = ref.read(installedAssetsProvider).value();
    return std::make_shared<QuizManager>(std::move(assets), AppConfig::instance());
}

}  // namespace

const Provider<AssetFolder> installedAssetsProvider{
    "installedAssetsProvider",
    [](Ref&) -> AssetFolder { throw std::logic_error("No assets folder was provided"); },
    {.kept = true, .immediate = true}};

const Provider<std::shared_ptr<QuizManager>> quizManagerProvider{
    "quizManagerProvider", makeQuizManager, {.kept = true, .immediate = true}};

// Uses the same factory as quizManagerProvider but is a separate entry, so the two entries hold
// distinct QuizManager objects.
const Provider<std::shared_ptr<QuizManager>> statisticsQuizManagerProvider{
    "statisticsQuizManagerProvider", makeQuizManager, {.kept = true, .immediate = true}};

}  // namespace trainer
