// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The number of fields of an aggregate, found by how many values brace
// initialisation takes. Code that walks a struct field by field states the
// count it walks, so that a field added later fails the build there instead
// of being silently left out.
#pragma once

#include <cstddef>

namespace tasselio {

namespace detail {
struct AnyField {
    template <class T> operator T() const;
};
} // namespace detail

template <class T, class... Taken> constexpr std::size_t fieldCount() {
    if constexpr (requires { T{Taken{}..., detail::AnyField{}}; })
        return fieldCount<T, Taken..., detail::AnyField>();
    else
        return sizeof...(Taken);
}

} // namespace tasselio
