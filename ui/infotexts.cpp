/*
 * Builds the texts of the Help and About boxes. Each is a fixed list of lines joined by line feeds
 * into one QString. Neither function takes input, so every call returns the same text.
 */
#include "ui/infotexts.h"

#include <QStringList>

namespace ui {

// Each entry is one line of the help box. The last line puts kSupportAddress between two literals,
// so the address is changed only in the header.
QString HelpText() {
  return QStringList{
      QStringLiteral("Preencha os campos variáveis"),
      QStringLiteral("Passe o mouse nas notações para ver os significados"),
      QStringLiteral("Tecle Tab para pular campos"),
      QStringLiteral("Tecle em Calcular Calcular ou Ctrl C"),
      QStringLiteral("Tecle em Imprimir para imprimir os resultados em arquivo txt"),
      QStringLiteral("Tecle Ctrl D para o diagrama N–M da última seção calculada"),
      QStringLiteral("Tecle Ctrl N para o dimensionamento da seção pela NBR 6118"),
      QStringLiteral("Tecle Ctrl P para o pilar pela NBR 6118: esbeltez, 2ª ordem e "
                     "envoltória mínima"),
      QStringLiteral("Tecle Ctrl B para os pilares de um edifício, pavimento a pavimento"),
      QStringLiteral("Tecle F1 para ajuda ou F2 para Sobre"),
      QStringLiteral("Tecle Sair para fechar o programa"),
      QStringLiteral("Use o separador decimal de seu SO"),
      QStringLiteral("Fale conosco pelo ") + kSupportAddress + QStringLiteral(" para ajuda"),
  }
      .join(QLatin1Char('\n'));
}

// The About lines are literals and are never read from the calculation. A change to the fixed
// material values or the stated limits must therefore be made here as well.
QString AboutText() {
  return QStringList{
      QStringLiteral("Programa TALPEX24"),
      QStringLiteral("Flexo Compressão Reta"),
      QStringLiteral("  São fixos fcd=10,7MPa que corresponde a fck=15MPa e Gamac=1,4"),
      QStringLiteral("  fyd=435MPa que corresponde a fyk=500MPa e Gamaf=1,15 e d'=5cm"),
      QStringLiteral("Versão 1"),
      QStringLiteral("  Dados Nd e o arranjo de armadura o prgm calcula MRd para NRd=Nd"),
      QStringLiteral("  Seção retangular"),
      QStringLiteral("  Cálculo pela NBR-6118/2014"),
      QStringLiteral("  Armadura simétrica 4 ferros nos 4 cantos"),
      QStringLiteral("  Es=210GPa"),
      QStringLiteral("Revisão 0 de 25/05/2022"),
      QStringLiteral("Restrições"),
      QStringLiteral("  fck<=50MPa"),
  }
      .join(QLatin1Char('\n'));
}

}  // namespace ui
