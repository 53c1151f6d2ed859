#pragma once

namespace zoltary {

/// Every class that the configuration may name.
struct ClassesRef {
    static void registerAll();
};

} // namespace zoltary
