#pragma once
// A small number per C++ type, handed out on first use: lookups index tables with it instead of
// casting through RTTI.
#include <cstdint>

namespace platform {

using TypeId = uint32_t;

TypeId NewTypeId();

template <class T> TypeId TypeIdOf() {
    static const TypeId id = NewTypeId();
    return id;
}

}  // namespace platform
