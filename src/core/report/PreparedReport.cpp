/*
 * Searches the pages in order, so the first match wins when a name occurs twice; the non-const
 * overload reuses the const search.
 */
#include "core/report/PreparedReport.h"

namespace fvx {

const ReportObject* PreparedReport::Find(const std::string& name) const {
  for (const PreparedPage& page : pages)
    for (const ReportObject& object : page.objects)
      if (object.name == name) return &object;
  return nullptr;
}

ReportObject* PreparedReport::Find(const std::string& name) {
  return const_cast<ReportObject*>(static_cast<const PreparedReport&>(*this).Find(name));
}

}  // namespace fvx
