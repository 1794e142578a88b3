/*
 * Sets the window's title and keeps a copy of the link.
 */
#include "results/PrintResults.h"

TForm1::TForm1(const MainWindowLink &link, QWidget *parent)
    : QWidget(parent)
    , m_link(link)
{
    setWindowTitle(QStringLiteral(" DOBRAN"));
}
