#pragma once
// The ways a user enters a number into a field, as the rows of a data function: digit by digit,
// with its thousands separators, or pasted.
#include <QString>
#include <QTest>

// The rows of the column "way".
inline void AddWaysOfEntering() {
  QTest::addColumn<QString>("way");
  QTest::newRow("digit by digit") << "digits";
  QTest::newRow("with thousands separators") << "grouped";
  QTest::newRow("pasted") << "pasted";
}

inline bool IsPasted(const QString& way) { return way == QStringLiteral("pasted"); }

// The keys `way` types for the number a field shows as `grouped`.
inline QString KeysTyped(const QString& way, const QString& grouped) {
  return way == QStringLiteral("grouped") ? grouped : QString(grouped).remove(QLatin1Char(','));
}
