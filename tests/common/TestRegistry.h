#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Lets one test executable hold several QtTest classes. A test file ends with
// TEMPULIN_TEST(ClassName); TestMain.cpp runs them all in registration order.
namespace TestRegistry {

using Factory = std::function<std::unique_ptr<QObject>()>;

std::vector<Factory> &factories();

struct Registrar {
    explicit Registrar(Factory f) { factories().push_back(std::move(f)); }
};

} // namespace TestRegistry

#define TEMPULIN_TEST(Class)                                                                                           \
    namespace {                                                                                                        \
    const TestRegistry::Registrar registrar_##Class {[] { return std::unique_ptr<QObject>(new Class); }};              \
    }
