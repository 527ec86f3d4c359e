#pragma once
// The named child a view test works on. The test cannot go on without it, so a missing one ends
// the run with its name.
#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename Widget = QWidget>
Widget* FindWidget(const QObject& parent, const QString& name) {
  auto* widget = parent.findChild<Widget*>(name);
  if (widget == nullptr) qFatal("no widget %s", qPrintable(name));
  return widget;
}
