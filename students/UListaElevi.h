#pragma once
#include <QDateTime>
#include <QFrame>
#include <QStringList>
#include <QPushButton>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class THandlerFormularDePrintat;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

struct TLinieElev
{
    int IdElev;
    QString Nume;              // the display text (the profile's name expression), as messages name the student
    QStringList Coloane;       // the texts of the list's columns
    QList<QDateTime> Tiparit;  // per document: when a page of it last came out of a printer (invalid: never)
    QList<bool> Netiparit;     // per document: a page of it never came out of a printer
    QString Clasa, An;         // the student's class and exam year, as the filters offer them
};
using TListaLiniiElevi = std::vector<TLinieElev>;

// Every student's id in the list's order (creation order).
QList<int> EleviInOrdine();
// The selected rows in the order the list shows them (not the order they were clicked in).
QList<QTreeWidgetItem *> RanduriSelectate(const QTreeWidget *arbore);

// One document's button: opens that document's preview for the selected student,
// creating the window on the first click and keeping it for the next ones.
class TButonFormular : public QPushButton
{
    Q_OBJECT
public:
    TButonFormular(THandlerFormularDePrintat *handler, QTreeWidget *arbore, QWidget *owner);
    THandlerFormularDePrintat *Handler;
    QTreeWidget *Arbore;
    QDialog *Formular = nullptr;
    // The document's preview window, created on first use.
    QDialog *Fereastra();

public Q_SLOTS:
    void ButonClick();

Q_SIGNALS:
    // The preview was closed: a correction made in it may show in the list.
    void PrevizualizareInchisa();
};

// The body of the main window: every student by its display name, a search box,
// and the commands that add, modify and delete students.
class TListaElevi : public QFrame
{
    Q_OBJECT
public:
    explicit TListaElevi(QWidget *owner = nullptr);

    // Both keep the selected students selected (those still shown).
    void Reincarca();
    // Reloads when the database changed since the last reload (another copy of the program or
    // another workstation saved something); called when the program becomes active again.
    void VerificaModificari();
    void Filtreaza();
    // Selects only this student, scrolled into view; a search that hides it is cleared.
    void SelecteazaElevul(int idElev);
    // One button per registered document, in Panel2.
    void FaButoane();
    QList<TButonFormular *> Butoane;
    // The student of the first selected row, or -1.
    int ElevSelectat() const;
    // The selected students in list order, with their display names.
    TListaLiniiElevi EleviSelectati() const;

    // The documents' columns come after these.
    enum TColoana { ColNume, ColCnp, ColScoala, PrimaColoanaDocument };
    // Sorts the rows by a column (-1: the order the students were added in); kept by reloads.
    void Sorteaza(int coloana, Qt::SortOrder ordine = Qt::AscendingOrder);
    int ColoanaSortare() const { return m_sortare; }
    // The document (index of its button) whose unprinted students the "Netiparite" filter
    // shows, or -1 when the filter is off.
    int DocumentNetiparite() const;

    // "Tipareste pentru elevii selectati" and "Salveaza PDF pentru elevii selectati": pages of a
    // document for every selected student; "Registru tipariri...": the register of printed
    // pages. Set by the printing part of the program.
    static std::function<void(TListaElevi *lista)> TiparireSelectati;
    static std::function<void(TListaElevi *lista)> SalvarePdfSelectati;
    static std::function<void(TListaElevi *lista)> RegistruTipariri;

    TListaLiniiElevi Linii;
    QFrame *RzPanel2, *Panel2, *Panel1, *RzPanel1;
    QLabel *RzLabel1;
    QLineEdit *RzEdit1;
    QCheckBox *CheckNetiparite;
    QComboBox *ComboNetiparite;
    // The class and the exam year shown ("Toate clasele", "Toti anii", then the values present),
    // and the button that selects every student shown: a whole class in one click.
    QComboBox *ComboClasa, *ComboAn;
    QPushButton *ButonClasa;
    QTreeWidget *VT;
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3, *RzBitBtn4, *RzBitBtn5, *RzBitBtn6, *RzBitBtn7;

public Q_SLOTS:
    void RzEdit1Change();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void RzBitBtn4Click();
    // "Salveaza PDF pentru elevii selectati", "Exporta lista...", "Registru tipariri...".
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn7Click();
    void AntetClick(int coloana);

private:
    // Runs a command of the printing part. tiparire: it prints for the selected students (so it
    // needs a selection, and the list shows the register it changed afterwards).
    void ComandaSelectati(const std::function<void(TListaElevi *)> &comanda, bool tiparire);
    // Refills a filter's drop-down with the values present, keeping the chosen one.
    static void UmpleFiltrul(QComboBox *combo, const QString &toate, QStringList valori);
    // Whether the line passes the search text, the class and year and the "Netiparite" filter.
    bool Vizibila(const TLinieElev &l, const QString &cautat) const;
    // The lines' indexes in the order the sort asks for.
    QList<int> OrdineaSortarii() const;
    int m_sortare = -1;
    qint64 m_modificari = -1;   // the database's change counter at the last reload
    Qt::SortOrder m_ordine = Qt::AscendingOrder;

    // Shows the student dialog; the saved student's id after "Ok", -1 otherwise.
    int EditeazaElev(int idElev);
    // "Doriti sa stergeti ...": the one student by name, or how many and the first names.
    static QString IntrebareStergere(const TListaLiniiElevi &elevi);
};
