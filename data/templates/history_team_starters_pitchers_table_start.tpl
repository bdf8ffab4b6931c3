<table class="data" width="100%" cellspacing="0" cellpadding="2">
