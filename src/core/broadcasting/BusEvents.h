/*
 * The events of the bus: the plain one, and two that carry a string or a pair of progress figures.
 */
#pragma once

#include "platform/events/Event.h"

namespace zoltary {

using BusEvent = Event;

class DataBusEvent : public BusEvent {
public:
    DataBusEvent(std::string_view type, std::string data) : BusEvent(type), data(std::move(data)) {}

    std::string data;
};

class ProgressBusEvent : public BusEvent {
public:
    ProgressBusEvent(double loaded, double total) : BusEvent(PROGRESS), loaded(loaded), total(total) {}

    double loaded;
    double total;
};

} // namespace zoltary
