#include "cli/usage.h"

#include <string_view>

#include "calc/fields.h"
#include "calc/formatreadable.h"
#include "calc/formatsignificant.h"
#include "nbr/materials.h"

namespace cli {
namespace {

// The window's fixed value of a field, as the user writes numbers.
std::string Fixed(modRun::Field field, const modRun::NumberFormat& format) {
  return modRun::FormatSignificant(*modRun::InfoOf(field).fixed, format);
}

// How every command reads a table, in its help.
constexpr std::string_view kTableInput =
    R"(A coluna que identifica as linhas é a de --id; sem ele, a primeira de ID,
Pilar, Nome ou Elemento, ou então a primeira que não é dado; um nome repetido
dá um aviso por linha. Células entre aspas são lidas como nas planilhas (RFC
4180); uma aspa sem fechamento vale só para a sua linha. O separador (;, , ou
tab) sai da linha de cabeçalho; um separador no fim da linha é ignorado.
status é "ok" ou o que está errado na linha, com o campo, o valor e a regra;
uma linha ruim nunca para a tabela, e uma linha longa demais guarda as
células que cabem. Linhas vazias são puladas; fins de linha LF, CR LF e CR e
a marca de ordem de bytes UTF-8 são aceitos; uma tabela que não é UTF-8 é
lida como Windows-1252 (o CSV do Excel), com um aviso.
)";

// Replaces each {fcd}, {fyd}, {dl}, {step} and {tableinput} of a help text.
std::string WithDefaults(std::string text, const modRun::NumberFormat& format) {
  const std::pair<std::string_view, std::string> values[] = {
      {"{tableinput}", std::string(kTableInput)},
      {"{fcd}", Fixed(modRun::Field::fcdMPa, format)},
      {"{fyd}", Fixed(modRun::Field::fydMPa, format)},
      {"{dl}", Fixed(modRun::Field::dl, format)},
      {"{step}", modRun::FormatSignificant(0.1f, format)},
      {"{gammaC}", modRun::FormatReadable(nbr::kDefaultGammaC, format)},
      {"{gammaS}", modRun::FormatReadable(nbr::kDefaultGammaS, format)},
  };
  for (const auto& [key, value] : values) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      text.replace(at, key.size(), value);
      at += value.size();
    }
  }
  return text;
}

}  // namespace

std::string ToolHelp() {
  return R"(Uso: talpex24-cli COMANDO [OPÇÕES]

Flexo-compressão reta de pilares retangulares de concreto armado com quatro
barras iguais nos cantos (NBR 6118:2014): o momento resistente MRd em que a
força normal resistente NRd alcança a força de cálculo Nd.

Comandos:
  calc      uma seção, como a janela: ro, MRdx, x, NRd, domain
  batch     uma tabela de seções, uma por linha
  diagram   a curva de interação N-M de uma seção, em tabela e em SVG
  check     verifica uma seção com barras dadas pelo modelo completo da NBR 6118
  design    dimensiona as barras de uma seção pelo modelo completo da NBR 6118
  help      a ajuda de um comando: talpex24-cli help calc

Opções:
  --help     mostra este texto (cada comando tem o seu --help)
  --version  mostra a versão

Os números são lidos e escritos na localidade do usuário (LC_ALL, LC_NUMERIC,
LANG); --locale NOME (por exemplo pt_BR ou C) a substitui. Unidades: cm, cm²,
kN, MPa, kN·cm.
Códigos de saída: 0 feito; 1 sem solução (calc), seção reprovada ou, numa
tabela, alguma linha reprovada ou recusada (check, design); 2 uso, arquivo ou
dados inválidos.
)";
}

std::string CalcHelp(const modRun::NumberFormat& format) {
  return WithDefaults(R"(Uso: talpex24-cli calc --b B --d D --as1 AS1 --nd ND [OPÇÕES]

Calcula uma seção como o comando Calcula da janela e escreve uma linha para
cada resultado: ro (%), MRdx (kN·cm), x (cm, profundidade do passo que
resolveu), NRd (kN), domain (2, 3-4 ou 4a-5).

Seção:
  --b B        largura (cm)
  --d D        altura útil (cm)
  --as1 AS1    área de uma das quatro barras (cm²)
  --nd ND      força normal de cálculo de compressão (kN)
  --fcd FCD    resistência de cálculo do concreto (MPa); padrão {fcd}
  --fyd FYD    resistência de cálculo do aço (MPa); padrão {fyd}
  --dl DL      distância da face ao centro das barras, d' (cm); padrão {dl}
Saída:
  --trace        também as grandezas do passo que resolveu e os passos de
                 cada varredura
  --exact        também x_exact e MRd_exact, onde NRd = Nd exatamente
                 (bisseção em double entre os dois passos em torno de Nd)
  --report FILE  também escreve o arquivo de resultados deste cálculo em FILE
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

A resposta é o primeiro passo de {step} cm em x que alcança ou passa Nd, como na
janela; --exact dá a raiz exata.
Códigos de saída: 0 resolvida, 1 sem solução, 2 uso ou dados inválidos.
)",
                      format);
}

std::string BatchHelp(const modRun::NumberFormat& format) {
  return WithDefaults(R"(Uso: talpex24-cli batch [ARQUIVO] [OPÇÕES]

Calcula cada linha de uma tabela lida de ARQUIVO (da entrada padrão quando
ARQUIVO falta ou é -) e escreve a tabela na saída padrão com as colunas ro,
MRdx, x, NRd, domain e status acrescentadas (depois util com uma coluna Md, e
x_exact e MRd_exact com --exact).

A primeira linha não vazia dá os nomes das colunas, em qualquer ordem, sem
distinção de maiúsculas, com ou sem a unidade como na janela (b(cm), Nd (kN)):
  b, d, As1, Nd    obrigatórias (cm, cm, cm², kN); bw é outro nome de b
  fcd, fyd, dl     opcionais (MPa, MPa, cm); {fcd}, {fyd} e {dl} quando
                   faltam ou estão vazias; d' é outro nome de dl
  Md               momento de cálculo opcional (kN·cm): util = |Md|/MRd;
                   Md (kN·m) é convertido para kN·cm
As outras colunas (uma identificação do pilar, por exemplo) passam sem
mudança. Uma unidade que a ferramenta não conhece para a coluna (b(mm)) para a
tabela.
{tableinput}
Opções:
  --sep SEP      separador de colunas, um caractere ou tab; padrão: o da
                 linha de cabeçalho
  --exact        também x_exact e MRd_exact para as linhas resolvidas
  --jobs N       calcula N linhas ao mesmo tempo; padrão: os núcleos da
                 máquina (a saída é a mesma, na ordem da entrada)
  --id COLUNA    a coluna que identifica as linhas (ver acima)
  --bom          começa a saída pela marca de ordem de bytes UTF-8, para o
                 Excel mostrar "kN·cm" direito
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

Códigos de saída: 0 tabela escrita (quaisquer que sejam os status), 2 uso
inválido, arquivo ilegível ou cabeçalho inválido.
)",
                      format);
}

std::string DiagramHelp(const modRun::NumberFormat& format) {
  return WithDefaults(R"(Uso: talpex24-cli diagram --b B --d D --as1 AS1 [OPÇÕES]

Percorre as três varreduras da seção até o fim, sem parar em Nd, e escreve
cada passo (colunas x, NRd, MRd, domain): a curva de interação N-M da seção.

Seção:
  --b B, --d D, --as1 AS1, --fcd FCD, --fyd FYD, --dl DL   como em calc
                 (padrões {fcd} MPa, {fyd} MPa e {dl} cm)
  --nd ND        marca o ponto de cálculo (Nd e o MRd do passo que resolveu)
Modelo:
  --model M      scan (padrão): as três varreduras de {step} cm da janela;
                 nbr: o modelo completo da NBR 6118, da tração pura à
                 compressão uniforme, domínios 1, 2, 3, 4, 4a e 5 (x vazio onde
                 a deformação é uniforme); both: as duas curvas, na tabela com
                 uma primeira coluna model (scan ou nbr) e no mesmo gráfico
  --diagram D    diagrama do concreto do modelo completo: rect (padrão) ou
                 parabola
Saída:
  --csv ARQUIVO  escreve a tabela em ARQUIVO (- para a saída padrão)
  --svg ARQUIVO  escreve o gráfico de MRd (kN·cm) por NRd (kN) em ARQUIVO
                 (- para a saída padrão); sem --csv nem --svg a tabela vai
                 para a saída padrão
  --sep SEP      separador de colunas da tabela, um caractere ou tab; padrão ";"
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

Os dados são conferidos antes de qualquer escrita; um arquivo só substitui o
anterior quando está completo.
Códigos de saída: 0 feito, 2 uso ou dados inválidos.
)",
                      format);
}

namespace {

// What check and design share: the section, the materials, the table and its columns.
constexpr std::string_view kColumnOptions = R"(Seção e forças:
  --b B          largura (cm)
  --d D          altura útil (cm); h = d + d'
  --dl DL        distância da face ao eixo das barras, d' (cm); padrão {dl}
{as1option}  --nd ND        força normal de cálculo de compressão (kN)
  --md MD        momento de cálculo (kN·cm), de qualquer sinal; o mínimo
                 M1d,min = Nd·(1,5 + 0,03·h) vale quando for maior
Materiais (padrão: os da janela, fcd {fcd} MPa e fyd {fyd} MPa):
  --fck FCK      resistência característica do concreto (MPa), até 90
  --fcd FCD      ou a de cálculo (MPa); a classe é a de fck = fcd·γc
  --gamma-c G    γc, padrão {gammaC}
  --steel AÇO    CA-25, CA-50 ou CA-60
  --fyk FYK      ou a resistência característica do aço (MPa)
  --fyd FYD      ou a de cálculo (MPa)
  --gamma-s G    γs, padrão {gammaS}
  --diagram D    rect (retangular, padrão) ou parabola (parábola-retângulo)
Memorial:
  --pdf ARQ      escreve também o memorial de cálculo em PDF (A4): seção,
                 materiais, esforços, método, plano de ruína, verificações,
                 curva N-M e conclusão; com --table, um PDF para a tabela
                 inteira, com uma primeira página que lista todas as
                 linhas, as não calculadas com o motivo. Um nome igual ao
                 da tabela (o mesmo arquivo) é recusado antes de qualquer
                 escrita; um nome sem .pdf dá um aviso
  --title TEXTO  título no cabeçalho de cada página (ex.: "Pilar P1 – térreo")
  --author NOME  responsável, no cabeçalho de cada página
Tabela:
  --table ARQ    calcula cada linha de uma tabela (- para a entrada padrão)
                 em vez de uma seção; as opções acima valem para as colunas
                 que a tabela não tiver
  --sep SEP      separador de colunas, um caractere ou tab; padrão: o da
                 linha de cabeçalho
  --jobs N       calcula N linhas ao mesmo tempo; padrão: os núcleos
  --id COLUNA    a coluna que identifica as linhas (ver abaixo)
  --bom          começa a tabela pela marca de ordem de bytes UTF-8, para o
                 Excel mostrar "kN·cm" direito
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

A tabela tem cabeçalho com as colunas, em qualquer ordem, com ou sem unidade:
b (ou bw), d, Nd, Md{as1} obrigatórias; dl (ou d'), fck (ou classe, com C25),
fcd, steel (ou aço, aco, com CA-50), fyk, fyd, diagram opcionais. Md (kN·m)
ou Md (kNm) é lido em kN·m e convertido para kN·cm. As outras colunas passam
sem mudança. Os números saem na forma mais curta que os relê exatamente, com
o separador decimal da localidade.

{tableinput}
As regras: γn para a menor dimensão abaixo de 19 cm (NBR 6118:2014, 13.2.3),
seção recusada abaixo de 14 cm ou 360 cm²; As,min = max(0,15·Nd/fyd;
0,4 % Ac) e As,max = 4 % Ac, metade dos 8 % da norma, que incluem as emendas
(17.3.5.3); barras de 10 a bmin/8 mm (18.4.2.1); espaçamento (18.4.2.2) como
aviso. fck abaixo de 20 MPa é aviso, não recusa.
)";

std::string ColumnOptions(const modRun::NumberFormat& format, bool withAs1) {
  std::string text(kColumnOptions);
  const auto fill = [&](const std::string& key, const std::string& value) {
    text.replace(text.find(key), key.size(), value);
  };
  fill("{as1option}", withAs1 ? "  --as1 AS1      área de uma das quatro barras (cm²)\n" : "");
  fill("{as1}", withAs1 ? ", As1" : "");
  return WithDefaults(text, format);
}

}  // namespace

std::string CheckHelp(const modRun::NumberFormat& format) {
  return WithDefaults(R"(Uso: talpex24-cli check --b B --d D --as1 AS1 --nd ND --md MD [OPÇÕES]
     talpex24-cli check --table ARQUIVO [OPÇÕES]

Verifica a seção com quatro barras de As1 pelo modelo completo da NBR 6118:2014
(domínios 1 a 5, concretos C20 a C90, os dois diagramas) e escreve uma linha
para cada valor: MRd (kN·cm, em Nd), util (Md,cálc/MRd), Md_design,
M1d_min (kN·cm), gamma_n, domain (1, 2, 3, 4, 4a ou 5), x (cm), NRd_min,
NRd_max (kN), As_min, As_max (cm²) e verdict (ok ou falha); depois as regras
não atendidas e os avisos. Os números saem na forma mais curta que os relê
exatamente.

)",
                      format) +
         ColumnOptions(format, true) + R"(
Códigos de saída: 0 a seção, ou cada linha da tabela, foi calculada e atende;
1 reprovada, ou alguma linha da tabela reprovada, recusada ou ilegível (a
tabela sai inteira, e o memorial também); 2 uso, arquivo ou dados inválidos.
)";
}

std::string DesignHelp(const modRun::NumberFormat& format) {
  return WithDefaults(R"(Uso: talpex24-cli design --b B --d D --nd ND --md MD [OPÇÕES]
     talpex24-cli design --table ARQUIVO [OPÇÕES]

Dimensiona as quatro barras da seção pelo modelo completo da NBR 6118:2014: a
menor área As entre As,min e As,max com MRd(Nd; As) >= Md,cálc, e a menor
bitola comercial (10; 12,5; 16; 20; 22; 25; 32; 40 mm) cujas quatro barras a
dão e cabem na regra de bmin/8. Escreve As_req e As1_req (cm²), bar (mm), As1
(cm², da barra), rho (%), MRd, util, Md_design, M1d_min, gamma_n, domain, x,
As_min, As_max e verdict; depois por que não há resposta com quatro barras,
quando não houver, as regras não atendidas e os avisos.

)",
                      format) +
         ColumnOptions(format, false) + R"(
Códigos de saída: 0 a seção, ou cada linha da tabela, foi dimensionada e
atende; 1 sem resposta com quatro barras, ou alguma linha da tabela assim,
recusada ou ilegível (a tabela sai inteira, e o memorial também); 2 uso,
arquivo ou dados inválidos.
)";
}

}  // namespace cli
