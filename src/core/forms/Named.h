#pragma once
// A control paired with its name, the name written once.
//
// FVX_NAMED(w, FLD01A) is {"FLD01A", &w.FLD01A}. A macro, because stringizing is the one way C++
// has to turn a member into its own name: a name typed beside its member can drift from it, and
// the report would then show a blank field without anything failing.
#define FVX_NAMED(object, member) {#member, &(object).member}
