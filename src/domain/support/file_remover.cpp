/*
 * Routes every removal of a stored file through one process-wide replaceable function, which
 * starts as std::filesystem::remove.
 */
#include "domain/support/file_remover.h"

#include "domain/support/replaceable_function.h"

namespace trainer {
namespace {

bool removeFromDisk(const std::filesystem::path& file, std::error_code& error) {
    return std::filesystem::remove(file, error);
}

ReplaceableFunction<bool(const std::filesystem::path&, std::error_code&)>& installedRemover() {
    static ReplaceableFunction<bool(const std::filesystem::path&, std::error_code&)> remover(
        removeFromDisk);
    return remover;
}

}  // namespace

bool removeStoredFile(const std::filesystem::path& file, std::error_code& error) {
    // The current remover is fetched on every call, so a remover put in by setFileRemover serves
    // the next removal.
    return installedRemover().current()(file, error);
}

FileRemover setFileRemover(FileRemover remover) {
    return installedRemover().replace(std::move(remover));
}

}  // namespace trainer
