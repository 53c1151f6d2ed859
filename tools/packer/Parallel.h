#pragma once

#include <cstddef>
#include <functional>

namespace packer {

/// Runs `job` for each index below `count` on every core. All jobs run even when some throw, so that one
/// build reports every fault: the error thrown at the end holds one line for each, in index order.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace packer
