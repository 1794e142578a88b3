#include "app/SheetView.h"

#include "app/dobran2.h"

#include <QHeaderView>
#include <QTableView>

void ConfigureSheetView(QTableView *view, TForm2 *)
{
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setDefaultSectionSize(75);
    view->verticalHeader()->setDefaultSectionSize(24);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
