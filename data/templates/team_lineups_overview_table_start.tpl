<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="12">Lineups</td></tr>
<tr class="hd"><td class="hsn">vs RHP</td><td class="hsn"></td><td class="hsn"></td><td class="hsn">vs LHP</td><td class="hsn"></td><td class="hsn"></td><td class="hsn">vs RHP with DH</td><td class="hsn"></td><td class="hsn"></td><td class="hsn">vs LHP with DH</td><td class="hsn"></td><td class="hsn"></td></tr>
