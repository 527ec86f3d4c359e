#pragma once
// A control paired with its name, the name written once.
//
// FVX_NAMED(w, FLD01A) is {"FLD01A", &w.FLD01A}. A macro, because stringizing is the one way C++
// has to turn a member into its own name: a name typed beside its member can drift from it, and
// the report would then show a blank field without anything failing.
#define FVX_NAMED(object, member) \
  { #member, &(object).member }

// FVX_CONTROL(model_, FLOWM) is the two arguments model_.FLOWM, "FLOWM", for the views that place
// a control under its name.
#define FVX_CONTROL(object, member) (object).member, #member

// FVX_MEMBER(TFANFORM, A101) is &TFANFORM::A101, "A101", for the tables of member pointers.
#define FVX_MEMBER(type, member) &type::member, #member
