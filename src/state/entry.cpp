/*
 * Implements an entry's life. Builds are numbered by generation and, unless immediate, merged into
 * one posted task. Release is a posted check that removes the entry only if it is still
 * unobserved. Retiring stops both and drops dependencies and listeners. Posted tasks hold weak
 * pointers, so an entry gone by then is skipped.
 */
#include "state/entry.h"

#include <exception>

#include "domain/support/log.h"

namespace trainer::detail {

EntryBase::EntryBase(EntryContext context, std::string name, EntryOptions options)
    : m_executor(context.executor),
      m_remove(std::move(context.remove)),
      m_ref(context.container, *this),
      m_name(std::move(name)),
      m_options(options) {}

void EntryBase::scheduleBuild() {
    if (m_retired) {
        return;
    }
    // Every request bumps the generation, even while a build is queued, so a build already running
    // for an older generation throws its result away.
    ++m_generation;
    markLoading();
    if (m_options.immediate) {
        build();
        return;
    }
    // A queued task builds whatever is current when it runs, so one task serves every request made
    // before then.
    if (m_buildPending) {
        return;
    }
    m_buildPending = true;
    m_executor.post([weak = weak_from_this()] {
        const auto entry = weak.lock();
        // retire clears the pending flag, so a queued task for a retired entry does nothing.
        if (entry && entry->m_buildPending && !entry->m_retired) {
            entry->build();
        }
    });
}

std::vector<Subscription> EntryBase::beginBuild() {
    m_buildPending = false;
    // Leaves the list empty for the new build to refill; the caller holds the old subscriptions
    // until its build ends.
    return std::move(m_dependencies);
}

void EntryBase::retire() {
    if (m_retired) {
        return;
    }
    m_retired = true;
    m_buildPending = false;
    // The moved dependencies are destroyed when this method returns, after the listeners and
    // content are gone.
    const std::vector<Subscription> dependencies = std::move(m_dependencies);
    dropListeners();
    retireContent();
}

void EntryBase::releaseLater() {
    if (m_options.kept || m_retired || m_releasePending) {
        return;
    }
    m_releasePending = true;
    m_executor.post([weak = weak_from_this()] {
        if (const auto entry = weak.lock()) {
            entry->releaseIfUnobserved();
        }
    });
}

void EntryBase::releaseIfUnobserved() {
    m_releasePending = false;
    // Checked again at run time, so an observer who arrived after the post keeps the entry.
    if (!m_retired && !observed()) {
        m_remove();
    }
}

void EntryBase::endSubscription(std::uint64_t id) {
    if (m_retired) {
        return;
    }
    removeListener(id);
    if (!observed()) {
        releaseLater();
    }
}

bool EntryBase::dependsOn(const EntryBase* other) const {
    for (const Subscription& dependency : m_dependencies) {
        if (dependency.observes(other)) {
            return true;
        }
    }
    return false;
}

EntryBase::Outcome EntryBase::runGuarded(const std::function<void()>& step,
                                         std::string& error) const {
    try {
        step();
        return Outcome::done;
    } catch (const NotReady&) {
        return Outcome::notReady;
    } catch (const std::exception& exception) {
        error = exception.what();
    } catch (...) {
        error = "Unknown error";
    }
    log::debug({}, "[Provider] " + m_name + " failed", error);
    return Outcome::failed;
}

}  // namespace trainer::detail
