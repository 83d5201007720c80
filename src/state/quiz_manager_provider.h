#pragma once

// Quiz content for the entries: the installed assets folder, given by the program, and two kept
// entries that each hand out one QuizManager of their own over it and the configuration's
// documents folder. The quiz state reads `quizManagerProvider`; the statistics entries read
// `statisticsQuizManagerProvider` alone.

#include <memory>

#include "domain/content/asset_folder.h"
#include "domain/content/quiz_manager.h"
#include "state/provider.h"

namespace trainer {

// Given with `container.provide(installedAssetsProvider, folder)`; read without that, it fails.
extern const Provider<AssetFolder> installedAssetsProvider;

extern const Provider<std::shared_ptr<QuizManager>> quizManagerProvider;
extern const Provider<std::shared_ptr<QuizManager>> statisticsQuizManagerProvider;

}  // namespace trainer
