#pragma once

#include "platform/events/Link.h"

namespace zoltary {

/// A bean, or a class that calls inject(), declares `static void describeClass(ClassBuilder<Itself>& type);`.
template <class T>
class ClassBuilder;

class ClassRegistry;

} // namespace zoltary
