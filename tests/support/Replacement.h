#pragma once

namespace zoltary {

/// Base of the fakes: stands in for the device's own service for as long as it lives. Make it before the code
/// under test first asks for that service.
template <class Service>
class Replacement : public Service {
public:
    Replacement() { Service::setInstance(this); }
    ~Replacement() override { Service::setInstance(nullptr); }
};

} // namespace zoltary
